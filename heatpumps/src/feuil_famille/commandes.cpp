// The dialog's toolbar: a new family, the deletion of a family that no heat pump uses, and
// the two ways out. "ok" gives the family shown to the heat pump that asked and rewrites the
// catalogue file; any other way out puts the catalogue back as it was at the opening.
#include "heatpumps/feuil_famille.h"
#include "numeros.h"

#include "framework/gestdde.h"
#include "framework/gestwin_barre_etat.h"
#include "framework/numero_texte.h"
#include "heatpumps/propriete_famille.h"
#include "platform/app/interaction.h"
#include "platform/vb/conversion.h"
#include "platform/vb/dates.h"
#include "recordsheet/fiche.h"

namespace {

using platform::vb::Variant;

void Fermer() { Familles::Entree().Fermer(true); }

}  // namespace

void Feuil_Famille::Toolbar_principale_ButtonClick(Button& bouton) {
  const std::string& cle = bouton.Key();
  if (cle == "annuler") {
    Fermer();
    return;
  }
  Saisie_En_Cours_Valider();
  if (cle == "ajouter") {
    Famille_Ajouter();
  } else if (cle == "supprimer") {
    Famille_Supprimer();
  } else if (cle == "ok") {
    Confirmer();
  } else {
    platform::app::MsgBox("Err : Feuil_famille / Toolbar_principale_buttonclick / Commande non prise en compte");
  }
}

// A refused creation (a full table) leaves the family shown and says nothing more than the
// store's box.
void Feuil_Famille::Famille_Ajouter() {
  CLS_Bib_ouverture& bib = Magasin();
  Avant_Modification();
  std::int32_t enregistrement = 0;
  platform::ui::Node* noeud = nullptr;
  bib.Element_nouveau(Variant(std::int16_t{0}), nullptr, noeud, enregistrement);
  const std::int16_t code = Numero(platform::vb::CStr(bib.Element_Charge(1, Variant(), enregistrement)));
  if (code <= 0) return;
  famille_ = code;
  if (Propriete_Existe(bib, Familles::Propriete_Date)) {
    Variant aujourdhui(static_cast<std::int32_t>(platform::vb::Today()));
    bib.Element_Sauve(Variant(famille_), Familles::Propriete_Date, aujourdhui, nullptr, 0);
  }
  Famille_Affiche(famille_);
  Etat(GESTWIN::Information, "Une nouvelle famille a été créée.");
}

// With no family shown there is nothing to delete.
void Feuil_Famille::Famille_Supprimer() {
  if (Enregistrement_Affiche() <= 0) return;
  CLS_Bib_ouverture& bib = Magasin();
  std::int16_t table = 0;
  bib.Fichier_Propriete_charge("", table);
  const std::string utilisateurs =
      bib.Element_Liste_Retourne(1, ";", kPropriete_Famille, Variant(famille_), 0, 0, Variant(), 0);
  table = 0;
  bib.Fichier_Propriete_charge("FAMILLE", table);
  if (GESTDDE::Champ_Nombre(utilisateurs, ";") >= 1) {
    platform::app::MsgBox(std::string("Cette famille est utilisée par un ou plusieurs radiateurs...") + "\r" +
                              "Sa suppression est donc impossible !",
                          platform::app::Buttons::OK, platform::app::Icon::Stop, "Suppression d'une famille");
    return;
  }
  Avant_Modification();
  std::int16_t sans_filtre = 0;
  bib.Element_supprime(platform::vb::Str(Variant(famille_)) + ";", nullptr, nullptr, "", sans_filtre);
  famille_ = Numero(GESTDDE::Champ_Extrait(Familles_Liste(), 1, ";"));
  if (famille_ > 0) {
    Famille_Affiche(famille_);
  } else {
    Famille_Ajouter();
  }
}

// With no family shown, the heat pump keeps its family.
void Feuil_Famille::Confirmer() {
  CLS_Bib_ouverture& bib = Magasin();
  if (element_ > 0 && Enregistrement_Affiche() > 0) {
    std::int16_t table = 0;
    bib.Fichier_Propriete_charge("", table);
    Avant_Modification();
    Variant famille(famille_);
    bib.Element_Sauve(Variant(element_), kPropriete_Famille, famille, nullptr, 0);
    table = 0;
    bib.Fichier_Propriete_charge("FAMILLE", table);
  }
  bib.Fichier_base_enregistre("");
  confirme_ = true;
  Fermer();
}
