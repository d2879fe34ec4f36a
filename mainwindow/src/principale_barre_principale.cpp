// The main toolbar: undo and redo, the run-mode switches, printing, the two ways of
// closing, and the selection reply to the caller.
#include "mainwindow/principale.h"
#include "framework/numero_texte.h"

#include "catalogue/parametre_catalogue.h"
#include "framework/cls_programme.h"
#include "framework/drapeaux_programme.h"
#include "framework/gestdde_dde.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/app/interaction.h"
#include "platform/ui/screen.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

namespace {

// The element shown in pane 0 is no longer in its catalogue.
bool Element_Disparu(CLS_Bib_ouverture& magasin, const std::string& element) {
  if (Numero(element) < 1) return false;
  std::int32_t enregistrement = 0;
  magasin.Element_Charge(0, platform::vb::Variant(Numero(element)), enregistrement);
  return enregistrement <= 0;
}

}  // namespace

void principale::Toolbar_principale_ButtonClick(Button& bouton) {
  const std::string& cle = bouton.Key();
  std::int32_t resultat = Mode_Courant;
  if (cle == "annule") {
    const platform::ui::Screen::HourglassPointer sablier;
    Annuler_Retablir(true);
  } else if (cle == "retablie") {
    Annuler_Retablir(false);
  } else if (cle == "maj") {
    Mode_Change(Mode_Transfert, resultat);
  } else if (cle == "saisie") {
    Mode_Change(Mode_Saisie, resultat);
  } else if (cle == "imprime") {
    Impression_demande();
  } else if (cle == "annuler") {
    // The closing takes the answer No to its keep-changes question while the flag is set.
    const Chargement_Fiche_Garde abandon;
    Unload();
  } else if (cle == "selection") {
    Selection_Retourner();
  } else if (cle == "quitter") {
    Unload();
  } else {
    platform::app::MsgBox("Err : Toolbar_principlae / ButtonClick \\ CP 01");
  }
}

void principale::Annuler_Retablir(bool annuler) {
  if (Mode_Courant == Mode_Selection) {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte,
                                annuler ? "La fonction 'Annuler' n'est pas indisponible dans ce cas..."
                                        : "La fonction 'Rétablir' n'est pas indisponible dans ce cas...");
    return;
  }
  const auto revenir = [annuler](CLS_Bib_ouverture& magasin, Button* annule, Button* retablie) {
    if (annuler) {
      magasin.fichier_undo(annule, retablie);
    } else {
      magasin.fichier_redo(annule, retablie);
    }
  };
  const std::int16_t derniere = Mode_Courant == Mode_Transfert ? 1 : 0;
  // The first store of the last change carries its label on the toolbar's buttons.
  bool boutons_donnes = false;
  for (std::int16_t pane = 0; pane <= derniere; ++pane) {
    CLS_Bib_ouverture* magasin = Bib_Ouverte[static_cast<std::size_t>(pane)].get();
    if (magasin == nullptr || !panes_modifies_[static_cast<std::size_t>(pane)]) continue;
    if (!boutons_donnes) {
      revenir(*magasin, &Toolbar_principale.Buttons()("annule"), &Toolbar_principale.Buttons()("retablie"));
      boutons_donnes = true;
    } else {
      revenir(*magasin, nullptr, nullptr);
    }
  }
  // What the status bar said of the change undone or redone no longer holds.
  GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information, "");
  for (std::int16_t pane = 0; pane <= derniere; ++pane) {
    // An undone copy or a redone deletion took the shown element away: the record sheet
    // would go on showing it. The catalogue as restored remembers the element to show, and
    // the tree filled again selects that one.
    const bool disparu = pane == 0 && Bib_Ouverte[0] != nullptr && Element_Disparu(*Bib_Ouverte[0], Element_Courant[0]);
    if (disparu) {
      Famille_Courante[0] = platform::vb::CStr(Bib_Ouverte[0]->Parametrage_get(Parametre_Famille_Courante, 0));
      Element_Courant[0] = platform::vb::CStr(Bib_Ouverte[0]->Parametrage_get(Parametre_Element_Courant, 0));
    }
    affiche_bibli(pane);
    if (disparu) {
      Element_Memorise_Afficher();
      continue;
    }
    Affiche_donnee(pane);
  }
  // The stations panel lists the links the restored catalogue holds.
  Stations_Departement_affiche();
}

void principale::Selection_Retourner() {
  if (platform::vb::Val(Element_Courant[0]) <= 0) {
    const std::string titre =
        Bib_Ouverte[0] != nullptr ? platform::vb::CStr(Bib_Ouverte[0]->Parametrage_get(Parametre_Titre, 0)) : "";
    platform::app::MsgBox(std::string("Choisissez un élément de la liste par un clic de la souris,") + "\r" +
                              "et redemandez la sélection !",
                          platform::app::Buttons::OK, platform::app::Icon::Information, titre);
    return;
  }
  CLS_Fenetre* entree = Programme().fenetre(1);
  GESTDDE::DDE_Execute(entree != nullptr ? entree->FeuilleVB() : this, Programme().Application_sortie(),
                       Entete_Retour() + "SELECTION;" + Element_Courant[0], true);
  Unload();
}

void principale::Image1_Click() { appel_intro_bib(); }
