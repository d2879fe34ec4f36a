/*
 * Builds the surroundings of a sheet test: a program's profile, its window with the record sheet,
 * and stores opened on demo or generated catalogues. Programme has to run before the rest, because
 * Ouvrir takes the store's dialect from the installed profile and the helpers on controls and tabs
 * use the window. The window owns the sheet, so the plain pointer kept for the tests is valid only
 * as long as that window, and a second call to Programme replaces both.
 */
#include "fiche_hexolar_mistrel_fixture.h"

#include "framework/declaration.h"
#include "framework/drapeaux_programme.h"
#include "profiles/profils.h"

#include <utility>

namespace {

Dessin_Fenetre Dessin(Programme_Fiche programme, std::vector<Onglet_Dessin> onglets) {
  Dessin_Fenetre dessin = Dessin_Dovrane();
  // Without tabs from the caller Hexolar gets two; Mistrel's two extra ones go in at position 1,
  // giving Techniques, FREQUENCE, DM, rechercher.
  if (onglets.empty()) {
    onglets = {{"Techniques", "Techniques", ""}, {"rechercher", "rechercher", ""}};
    if (programme == Programme_Fiche::Mistrel) {
      onglets.insert(onglets.begin() + 1, {{"Fréquence", "FREQUENCE", ""}, {"DM", "DM", ""}});
    }
  }
  dessin.onglets = std::move(onglets);
  return dessin;
}

}  // namespace

FicheAncienneTest::~FicheAncienneTest() {
  // The window goes while its program's profile is still installed; only then is Dovrane's put
  // back for the tests that follow.
  fenetre.reset();
  Declaration::Profil_Installer(Profil_Dovrane());
}

void FicheAncienneTest::Programme(Programme_Fiche programme, std::vector<Onglet_Dessin> onglets) {
  const bool mistrel = programme == Programme_Fiche::Mistrel;
  Chargement_Fiche = 0;
  Declaration::Profil_Installer(mistrel ? Profil_Mistrel() : Profil_Hexolar());
  fenetre = std::make_unique<Fenetre_Essai>(mistrel ? Profil_Bibliotheque_Mistrel() : Profil_Bibliotheque_Hexolar(),
                                            Dessin(programme, std::move(onglets)));
  auto fiche = std::make_unique<Fiche_Hexolar_Mistrel>(
      fenetre->Controles_Fiche(), Menus_Detail{fenetre->Menu_ajouter_detail, fenetre->Menu_supprimer_detail},
      programme);
  // Taken before the move below, which leaves fiche empty.
  sheet = fiche.get();
  fenetre->Fiche_Services = std::move(fiche);
}

std::unique_ptr<CLS_Bib_ouverture> FicheAncienneTest::Ouvrir(const std::string& fichier) {
  const bool mistrel = Declaration::Profil().variante_magasin == Variante_Magasin::Mistrel;
  auto bib = std::make_unique<CLS_Bib_ouverture>(
      (mistrel ? Profil_Bibliotheque_Mistrel() : Profil_Bibliotheque_Hexolar()).dialecte);
  std::string chemin = fichier;
  // A failed opening is reported but does not stop the test, and the store is returned all the
  // same.
  EXPECT_TRUE(bib->Fichier_base_ouvre(chemin, "", false)) << fichier;
  return bib;
}

std::unique_ptr<CLS_Bib_ouverture> FicheAncienneTest::Ouvrir(const test_support::CatalogueBuilder& catalogue) {
  // The file is named after the catalogue's code, so two catalogues of one code in the same test
  // would share a path.
  const std::string fichier = dossier.windows(catalogue.code() + ".CAT");
  catalogue.WriteContainer(fichier);
  return Ouvrir(fichier);
}

std::unique_ptr<CLS_Bib_ouverture> FicheAncienneTest::Ouvrir_Demo(const std::string& code) {
  return Ouvrir(Parametrage() + Catalogue(code).Nom_Standard());
}

void FicheAncienneTest::Detacher() {
  for (platform::ui::Saisie* champ : fenetre->Saisie1.Elements()) champ->Tag("0");
  for (platform::ui::ComboBox* combo : fenetre->fiche_combo.Elements()) combo->Tag("0");
  for (platform::ui::CheckBox* case_ : fenetre->Fiche_Check.Elements()) case_->Tag("0");
}

std::vector<std::string> FicheAncienneTest::Onglets() const {
  std::vector<std::string> cles;
  const platform::ui::TabCollection& onglets = fenetre->onglet->Tabs();
  // Tabs are counted from 1, whereas the combo entries below are counted from 0.
  for (std::int16_t k = 1; k <= onglets.Count(); ++k) cles.push_back(onglets(k).Key());
  return cles;
}

std::vector<std::string> FicheAncienneTest::Entrees(const platform::ui::ComboBox& combo) const {
  std::vector<std::string> entrees;
  for (std::int16_t k = 0; k < combo.ListCount(); ++k) entrees.push_back(combo.List(k));
  return entrees;
}
