// Hexolar's supplier chooser: the chosen catalogue, the personal library or a supplier's,
// replaces pane 0's once pane 0's changes are kept or dropped.
#include "catalogue/parametre_catalogue.h"
#include "heatpumps/principale_hexolar.h"

#include "framework/drapeaux_programme.h"
#include "framework/gestfich.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <memory>
#include <utility>

void principale_hexolar::Fournisseurs_Relier() {
  Combo1->OnClick = [this] { Combo1_Click(); };
  Command2->OnClick = [this] { Command2_Click(); };
  Command3->OnClick = [this] { Command3_Click(); };
  Command4->OnClick = [this] { Command4_Click(); };
}

std::string principale_hexolar::Personnelle_Chemin() const {
  return Bibliotheque_Courante->Fichier_Etude(1)->Chemin_Standard() + Bibliotheque_Courante->Code_bibli() + "_STD.CAT";
}

std::string principale_hexolar::Fournisseur_Chemin(const std::string& nom) const {
  return Bibliotheque_Courante->Fichier_Etude(1)->Chemin_Standard() + "Rad_" + nom + "_std.cat";
}

void principale_hexolar::Fournisseur_Remontrer() {
  const Chargement_Fiche_Garde chargement;
  Combo1->ListIndex(fournisseur_ouvert_ < Combo1->ListCount() ? fournisseur_ouvert_ : std::int16_t{-1});
}

// A store opened on the new catalogue replaces store 0 only once it has opened: pane 0 keeps
// its catalogue when a save or the opening fails (the store has shown why).
void principale_hexolar::Combo1_Click() {
  if (Chargement_Fiche != 0 || platform::vb::Trim(Combo1->Text()).empty() || Bib_Ouverte[0] == nullptr) return;
  if (!Catalogue_Quitter()) return Fournisseur_Remontrer();
  const std::int16_t entree = Combo1->ListIndex();
  std::string fichier = entree == 0 ? Personnelle_Chemin() : Fournisseur_Chemin(Combo1->Text());
  std::unique_ptr<CLS_Bib_ouverture> magasin = Magasin_Nouveau();
  fond(0).Visible(false);
  if (!magasin->Fichier_base_ouvre(fichier, "", true)) {
    fond(0).Visible(true);
    return Fournisseur_Remontrer();
  }
  Bib_Ouverte[0] = std::move(magasin);
  fournisseur_ouvert_ = entree;
  Caption(platform::vb::CStr(Bib_Ouverte[0]->Parametrage_get(Parametre_Titre, 0)));
  Lbl_titre.Caption(platform::app::Identity().title);
  Fiche_Services->Fiche_init(*Bib_Ouverte[0]);
  std::int16_t pane = 0;
  Affiche_icone(pane);
  affiche_bibli(pane);
  fond(0).Visible(true);
  Element_Memorise_Afficher();
}

// The library object's working copy goes back to its storage file when pane 0 leaves it,
// whatever the answer, as the closing would have taken it: the closing copies it no more
// once pane 0 works on another file, and a later copy would put it over that file's edits.
bool principale_hexolar::Catalogue_Quitter() {
  CLS_Bib_ouverture& ouvert = *Bib_Ouverte[0];
  const bool copie_travail = Copie_Travail_Tenue();
  if (!GESTFICH::Fichier_Existe(ouvert.fichier_stockage()).empty() && ouvert.Fichier_modifie()) {
    const std::string titre = platform::vb::CStr(ouvert.Parametrage_get(Parametre_Titre, 0));
    if (platform::app::MsgBox("Voulez-vous conserver les modifications apportées au fichier '" + titre + "' ?",
                              platform::app::Buttons::YesNo, platform::app::Icon::Question,
                              platform::app::Identity().title + " : Fermeture du programme") ==
        platform::app::Answer::Yes) {
      ouvert.Parametrage_Enregistre();
      if (!ouvert.Fichier_base_enregistre("")) return false;
    }
  }
  if (!copie_travail || GESTFICH::Fichier_Existe(ouvert.fichier_stockage()).empty()) return true;
  return Bibliotheque_Courante->Enregistrer(true, "");
}
