#include "framework/cls_fenetre.h"

#include "framework/cls_programme.h"
#include "framework/cls_ventelia.h"
#include "framework/declaration.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/ui/form.h"
#include "platform/vb/conversion.h"
#include "platform/vb/events.h"

#include <exception>
#include <utility>

namespace {

// A window of the program that can take the focus.
void Focus_Donner(platform::ui::Form& feuille) {
  if (feuille.Visible() && feuille.Enabled()) feuille.SetFocus();
}

}  // namespace

void CLS_Fenetre::Commande(const platform::vb::Variant& valeur) {
  commande_ = valeur;
  commande_objet_.reset();
}

void CLS_Fenetre::Commande(std::shared_ptr<void> objet) {
  commande_ = platform::vb::Variant();
  commande_objet_ = std::move(objet);
}

void CLS_Fenetre::Designation(const std::string& titre) {
  designation_ = titre;
  if (chargee_ && feuille_ != nullptr) feuille_->Caption(titre);
}

platform::ui::Form* CLS_Fenetre::FeuilleVB() const {
  if (feuille_ == nullptr && fabrique_) feuille_ = std::exchange(fabrique_, nullptr)();
  return feuille_;
}

void CLS_Fenetre::FeuilleVB(platform::ui::Form* feuille) {
  feuille_ = feuille;
  fabrique_ = nullptr;
}

void CLS_Fenetre::FeuilleVB(std::function<platform::ui::Form*()> fabrique) {
  feuille_ = nullptr;
  fabrique_ = std::move(fabrique);
}

void CLS_Fenetre::chargee(bool v) {
  // A form's unload handler marks its entry before anything closes the entry: the place the
  // window leaves is recorded here, moves included, which raise no resize.
  if (!v && chargee_) MaJ_Dimensions();
  chargee_ = v;
  if (v) Dimensionne();
}

void CLS_Fenetre::Init_Classe(const CLS_Fenetre& autre) {
  x_ = autre.x_;
  y_ = autre.y_;
  largeur_ = autre.largeur_;
  hauteur_ = autre.hauteur_;
  etat_ = autre.etat_;
  chargee_ = autre.chargee_;
  designation_ = autre.designation_;
  feuille_ = autre.feuille_;
  fabrique_ = autre.fabrique_;
  id_ = autre.id_;
  modale_ = autre.modale_;
  precedente_ = autre.Fenetre_Precedente();
  fichier_lie_ = autre.fichier_lie_;
  commande_ = autre.commande_;
  commande_objet_ = autre.commande_objet_;
  utilisation_ = autre.utilisation_;
  mini_largeur_ = autre.mini_largeur_;
  mini_hauteur_ = autre.mini_hauteur_;
  bibliotheque_ = autre.bibliotheque_;
  indice_mdi_ = autre.indice_mdi_;
}

std::string CLS_Fenetre::Legende() const {
  const platform::app::ProgramIdentity& identite = platform::app::Identity();
  return identite.file_name + " : " + identite.title;
}

bool CLS_Fenetre::Fermer(bool force) {
  // The window's unload may end the program, which lets the table go.
  const auto garde = weak_from_this().lock();
  if (!chargee_) return true;
  try {
    Declaration::Fenetre_fermeture(id_);
    MaJ_Dimensions();
    CLS_Programme& programme = Programme();
    // A modal window still open keeps the others as they are; one already closed may
    // still be the last opened while the window under it has not reopened its entry.
    const CLS_Fenetre* active = programme.fenetre(programme.Fenetre_Active());
    if (programme.Fenetre_Active() != id_ && active != nullptr && active->Ouverture_Modale() &&
        active->chargee()) {
      return true;
    }
    if (feuille_ == nullptr) return true;
    if ((utilisation_ != Fenetre_Permanente && modale_) || force) feuille_->Unload();
  } catch (const std::exception&) {
    platform::app::MsgBox("Err : CLS_Fenetre / Fermer / CP 01");
  }
  return true;
}

bool CLS_Fenetre::Ouvrir(bool fermer_active) {
  const auto garde = weak_from_this().lock();
  try {
    CLS_Programme& programme = Programme();
    const bool alternee = Ventelia().Opt_fenetre_alternee() != 0;
    const bool alterner = fermer_active && utilisation_ != Fenetre_Dialogue;
    std::int32_t active = programme.Fenetre_Active();

    CLS_Fenetre* entree_active = programme.fenetre(active);
    if (alterner && active >= 1 && active != id_ && active != 1 && entree_active != nullptr &&
        entree_active->utilisation() != Fenetre_Permanente &&
        (entree_active->Ouverture_Modale() || alternee)) {
      if (!entree_active->Fermer(true)) return false;
    }

    if (active == id_ && !alternee && chargee_ && feuille_ != nullptr && feuille_->Visible()) {
      platform::vb::DoEvents();
      Focus_Donner(*feuille_);
      return true;
    }

    active = programme.Fenetre_Active();
    if (id_ != active) {
      entree_active = programme.fenetre(active);
      const bool suit_principale =
          active <= 0 || (entree_active != nullptr && entree_active->utilisation() == Fenetre_Principale);
      if ((utilisation_ != Fenetre_Principale && utilisation_ != Fenetre_Selection) || suit_principale) {
        precedente_ = static_cast<std::int16_t>(active);
      }
    }
    programme.Fenetre_Active(id_);

    platform::ui::Form* feuille = FeuilleVB();
    if (feuille == nullptr) return Ouvrir_Sans_Feuille();
    if (utilisation_ != Fenetre_Permanente && (modale_ || alternee)) return Ouvrir_Modale(*feuille);
    return Ouvrir_Non_Modale(*feuille);
  } catch (const std::exception&) {
    platform::app::MsgBox("Err : CLS_Fenetre / Ouvrir / CP 01");
    return false;
  }
}

// The entry stands for a sibling editor: its title is the library number.
bool CLS_Fenetre::Ouvrir_Sans_Feuille() {
  std::int32_t bibliotheque = 0;
  try {
    bibliotheque = platform::vb::CLng(platform::vb::Variant(platform::vb::Val(designation_)));
  } catch (const std::exception&) {
    // A number beyond a library number names none.
  }
  std::int32_t action = 1;
  chargee(Ventelia().Appel_bibliotheque(bibliotheque, "", "", true, action, "", "") != 0);
  return chargee_;
}

bool CLS_Fenetre::Ouvrir_Modale(platform::ui::Form& feuille) {
  if (chargee_) {
    Declaration::Fenetre_ouverture(id_);
    return false;
  }
  if (!designation_.empty()) {
    feuille.Caption(Legende());
  } else {
    feuille.Load();
  }
  Declaration::Fenetre_ouverture(id_);
  feuille.Show(platform::ui::vbModal);
  return true;
}

bool CLS_Fenetre::Ouvrir_Non_Modale(platform::ui::Form& feuille) {
  // The state remembered, before the showing's resize report records the current one.
  const std::int16_t etat = etat_;
  if (!chargee_) feuille.Load();
  // Before the showing, whose activation reads what the hook gives the window.
  Declaration::Fenetre_ouverture(id_);
  if (!feuille.Visible()) feuille.Show(platform::ui::vbModeless);
  feuille.WindowState(etat != 0 ? platform::ui::vbMaximized : platform::ui::vbNormal);
  if (!designation_.empty()) feuille.Caption(Legende());
  platform::vb::DoEvents();
  Focus_Donner(feuille);
  return true;
}
