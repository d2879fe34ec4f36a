// The set-up of the older lineage's sheet: the template's, with the detail-line menu items,
// the chooser button and the monthly-data tab of these programs.
#include "heatpumps/fiche_hexolar_mistrel.h"

#include "framework/declaration.h"
#include "framework/gestdde.h"

namespace {

constexpr std::int16_t Bouton_Choix = 1;
constexpr std::int16_t Champs_Par_Onglet = 4;
constexpr std::int16_t Propriete_Mois_1 = 7;
constexpr std::int16_t Propriete_Mois_2 = 8;
const char* const Cle_Mois = "DM";

// Whether the catalogue chooser's tab list has a tab for that catalogue code.
bool Choix_Offre(const std::string& onglets, const std::string& code) {
  const std::int16_t nombre = GESTDDE::Champ_Nombre(onglets, ";");
  for (std::int16_t k = 1; k <= nombre; k = static_cast<std::int16_t>(k + Champs_Par_Onglet)) {
    if (GESTDDE::Champ_Extrait(onglets, k, ";") == code) return true;
  }
  return false;
}

}  // namespace

void Fiche_Hexolar_Mistrel::Fiche_init(CLS_Bib_ouverture& bib) {
  Fiche::Fiche_init(bib);
  Menus_Detail_Montrer();
  Bouton_Choix_Montrer(bib);
  Onglet_DM_Retirer(bib);
  Onglet_Remontrer();
}

void Fiche_Hexolar_Mistrel::Menus_Detail_Montrer() {
  const bool montres = programme_ == Programme_Fiche::Mistrel && Prop_Detail_1 > 0;
  menus_.Menu_ajouter_detail.Visible(montres);
  menus_.Menu_supprimer_detail.Visible(montres);
}

// A request for a catalogue the chooser has no tab for could only end in the exchange's error box.
void Fiche_Hexolar_Mistrel::Bouton_Choix_Montrer(CLS_Bib_ouverture& bib) {
  if (!c_.saisie_c.Exists(Bouton_Choix)) return;
  c_.saisie_c(Bouton_Choix).Visible(Choix_Offre(Declaration::Profil().liste_onglets_catalogue, bib.Code_bibliotheqUE()));
}

// The template's set-up has put back the design's tabs: only the monthly-data tab goes,
// when its two properties are not both shown.
void Fiche_Hexolar_Mistrel::Onglet_DM_Retirer(CLS_Bib_ouverture& bib) {
  const auto montree = [&bib](std::int16_t p) { return Propriete_Existe(bib, p) && bib.Propriete_visible(p); };
  if (montree(Propriete_Mois_1) && montree(Propriete_Mois_2)) return;
  platform::ui::TabCollection& onglets = c_.onglet.Tabs();
  for (std::int16_t k = 1; k <= onglets.Count(); ++k) {
    if (onglets(k).Key() == Cle_Mois) {
      onglets.Remove(k);
      return;
    }
  }
}
