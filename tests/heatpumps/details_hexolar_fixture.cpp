/*
 * Builds a two-table heat-pump catalogue in memory, writes it to the files the window opens, and
 * starts the window on them. The remaining helpers read results back by two separate paths:
 * through the grid's cells, as displayed, and through the store's detail table, as recorded.
 * Comparing both lets a test tell a display change from a stored one. Demarrer has to run before
 * any helper that uses the window, its grid or its store.
 */
#include "details_hexolar_fixture.h"

#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "profiles/profils.h"
#include "test_support/catalogue_builder.h"

namespace {

using platform::vb::Variant;

test_support::CatalogueBuilder Pompes_Avec_Lignes() {
  test_support::CatalogueBuilder catalogue("PAC");
  catalogue.ValueList("REGIME", {{"1", "Chauffage"}, {"2", "Froid"}, {"3", "Mixte"}})
      .ValueList("ORIENTATION", {{"1", "Sud"}, {"2", "Nord"}})
      .Table(1, "PAC")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "N°"})
      .Property({.number = 2, .type = 8, .width = 8, .designation = "Code", .formula = "UNIQUE"})
      .Property({.number = 3, .type = 8, .width = 30, .designation = "Désignation"})
      .Property({.number = 4, .type = 200, .width = 2, .designation = "Lignes", .format = "LIGNES", .unit = 2})
      .Property({.number = kRegime, .type = 20, .width = 2, .designation = "Régime", .format = "REGIME"})
      .Property({.number = 6, .type = 2, .width = 4, .designation = "Température"})
      .Property({.number = 7, .type = 20, .width = 2, .designation = "Orientation", .format = "ORIENTATION"})
      .Property({.number = 8, .type = 20, .width = 2, .designation = "Exposition", .format = "ORIENTATION"})
      .Property({.number = 9, .type = 20, .width = 2, .designation = "Secours", .format = "REGIME"})
      .Record(1, {kAqua, "AQ060", "Aqua", std::int16_t{0}, std::int16_t{1}, -7.0F, std::int16_t{0}, std::int16_t{0},
                  std::int16_t{0}})
      .Record(1, {kGeo, "GE100", "Géo", std::int16_t{0}, std::int16_t{0}, -5.0F, std::int16_t{0}, std::int16_t{0},
                  std::int16_t{2}})
      .Table(2, "LIGNES")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "N°", .display_width = 0})
      .Property({.number = 2, .type = 1, .width = 2, .designation = "PAC", .display_width = 0})
      .Property({.number = 3, .type = 8, .width = 20, .designation = "Matériau"})
      .Property({.number = 4, .type = 2, .width = 4, .designation = "Ep."})
      .Property({.number = 5, .type = 2, .width = 4, .designation = "Lambda"})
      .Property({.number = 6, .type = 2, .width = 4, .designation = "R"})
      .Property({.number = 7, .type = 2, .width = 4, .designation = "%"})
      .Record(2, {std::int16_t{1}, kAqua, "Brique", 20.0F})
      .Record(2, {std::int16_t{2}, kGeo, "Béton", 15.0F})
      .Record(2, {std::int16_t{3}, kAqua, "Laine", 10.0F})
      .Parameter(15, "Pompes de test")
      .Parameter(17, "##1##");
  return catalogue;
}

}  // namespace

void DetailsHexolarTest::Demarrer() {
  const test_support::CatalogueBuilder catalogue = Pompes_Avec_Lignes();
  // The standard library and the study start with the same content, and both are written before
  // the window is launched.
  catalogue.WriteContainer(Standard_Pac());
  catalogue.WriteContainer(Etude());
  Lancer("RIEN", Profil_Hexolar(), [] { return std::make_unique<Principale_Hexolar_Essai>(); });
  Affichage(0, Affichage_Fiche);
  Pompe(kAqua);
}

void DetailsHexolarTest::Demarrer_Page(const std::string& cle) {
  Demarrer();
  // The tab is added under the key that the next statement looks up to click it.
  fenetre->onglet->Tabs().Add(-1, cle, "Page");
  platform::ui::simulated_user::ClickTab(*fenetre->onglet, fenetre->onglet->Tabs()(cle));
}

std::string DetailsHexolarTest::Texte(std::int32_t col, std::int32_t row) {
  // Text reads the cell that Col and Row designate, and both stay on it after the call.
  Grille().Col(col);
  Grille().Row(row);
  return Grille().Text();
}

std::vector<std::string> DetailsHexolarTest::Rangee(std::int32_t row) {
  std::vector<std::string> textes;
  // Column 0 is the line's code and MaxCols is included, so a grid with MaxCols 5 gives six texts.
  for (std::int32_t col = 0; col <= Grille().MaxCols(); ++col) textes.push_back(Texte(col, row));
  return textes;
}

std::vector<std::string> DetailsHexolarTest::Lignes() { return Lignes(Magasin()); }

std::vector<std::string> DetailsHexolarTest::Lignes(CLS_Bib_ouverture& bib) {
  std::int16_t numero = 0;
  EXPECT_TRUE(bib.Fichier_Propriete_charge("LIGNES", numero));
  std::vector<std::string> lignes;
  for (std::int32_t n = 1;; ++n) {
    const Variant code = bib.Element_Charge(1, Variant(), n);
    if (code.NumberValue() <= 0) break;
    std::string ligne = platform::vb::CStr(code);
    // An empty designation keeps its colons, as in "4:1::0" for a new line of AQUA.
    for (std::int16_t p : {2, 3, 4}) ligne += ":" + platform::vb::Trim(platform::vb::CStr(bib.Element_Charge(p, Variant(), n)));
    lignes.push_back(ligne);
  }
  numero = 0;
  bib.Fichier_Propriete_charge("", numero);
  return lignes;
}
