// "Annuler" on Mistrel's station pages takes back the one change its tooltip names: a cell
// committed with a value that changes its line takes its own undo snapshot, as a field of the
// sheet does, and a value left as it was takes none. Driven through the shown window on the
// demo stations; the catalogue saved at the close is read back table by table, and the pages
// of the reopened window show what was kept.
#include "fiche_demo_fixture.h"
#include "mistrel_demo.h"

#include "catalogue/dialecte_catalogue.h"
#include "framework/gestwin.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/strings.h"
#include "test_support/catalogue_relu.h"
#include "test_support/scoped_decimal_separator.h"
#include "test_support/window_check.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;
using platform::ui::Grid;

// LA HAGUE, the first station of the seaside family, and its code field.
constexpr std::int16_t kLa_Hague = 7020;
constexpr std::int16_t kCode = 1;
const char* const kAvant = "Annule la dernière action : Modification de l'élément de code '7020'";
const char* const kApres = "Annule la dernière action : Modification de l'élément de code '7201'";

// A cell of a station page: the grid (0 and 1 the frequencies, 2 the monthly data), its
// column and row.
struct Cellule {
  std::int16_t grille;
  std::int32_t col;
  std::int32_t row;
};

// Every cell of both pages, in the order a person fills them: the frequencies from -25 to
// 18 °C, then the months of the three series.
std::vector<Cellule> Cellules() {
  std::vector<Cellule> cellules;
  for (std::int32_t c = 1; c <= 21; ++c) cellules.push_back({0, c, 1});
  for (std::int32_t c = 1; c <= 23; ++c) cellules.push_back({1, c, 1});
  for (std::int32_t r = 1; r <= 12; ++r) {
    for (std::int32_t c = 1; c <= 3; ++c) cellules.push_back({2, c, r});
  }
  return cellules;
}

// A line of the detail table "TEMPERATURE" as its record holds it: data type, station and
// column, two bytes, two bytes and a single real.
struct Ligne {
  std::int16_t type;
  std::int16_t station;
  float colonne;
};

Ligne Ligne_Lue(const std::string& octets) {
  Ligne ligne{};
  std::memcpy(&ligne.type, octets.data(), 2);
  std::memcpy(&ligne.station, octets.data() + 2, 2);
  std::memcpy(&ligne.colonne, octets.data() + 4, 4);
  return ligne;
}

// On a French engineer's machine, whose decimal separator is the comma.
class AnnulationCellulesTest : public FicheDemoTest {
 protected:
  AnnulationCellulesTest() { GESTWIN::Separateur_Decimal_Oublier(); }
  ~AnnulationCellulesTest() override { GESTWIN::Separateur_Decimal_Oublier(); }

  void SetUp() override {
    Montrer(kMistrel, "Littoral", "LA HAGUE");
    ASSERT_EQ(Element(), kLa_Hague);
    avant_ = Relu();
  }

  principale_mistrel& Mistrel() { return static_cast<principale_mistrel&>(*fenetre); }
  Grid& Grille(std::int16_t k) { return k < 2 ? Mistrel().vaSpread2(k) : *Mistrel().vaSpread3; }
  std::string Infobulle() { return fenetre->Toolbar_principale.Buttons()("annule").ToolTipText(); }
  std::string Fichier() const { return suite_->principal + "PARAMETR\\STATIONS_STD.CAT"; }
  test_support::Tables_Lues Relu() {
    return test_support::Catalogue_Relu(Fichier(), Dialecte_Mistrel(), {"STATIONS_METEO", "TEMPERATURE"});
  }

  // The station's code typed over and committed with Enter on the sheet's first page.
  void Code_Changer(const std::string& code) {
    Onglet_Cliquer("Techniques");
    Saisir(Champ(kCode), code);
    user::PressKey(Champ(kCode), platform::ui::vbKeyReturn);
  }
  // The page of the cell shown, then the cell clicked, typed in and committed with Enter.
  void Taper(const Cellule& cellule, const std::string& texte) {
    const char* onglet = cellule.grille < 2 ? "FREQUENCE" : "DM";
    if (!fenetre->onglet->Tabs()(onglet).Selected()) Onglet_Cliquer(onglet);
    Grid& grille = Grille(cellule.grille);
    user::ClickCell(grille, cellule.col, cellule.row);
    user::Type(grille, texte);
    user::PressKey(grille, platform::ui::vbKeyReturn);
  }
  std::string Texte(const Cellule& cellule) {
    const char* onglet = cellule.grille < 2 ? "FREQUENCE" : "DM";
    if (!fenetre->onglet->Tabs()(onglet).Selected()) Onglet_Cliquer(onglet);
    Grid& grille = Grille(cellule.grille);
    grille.Col(cellule.col);
    grille.Row(cellule.row);
    return grille.Text();
  }
  std::vector<std::string> Textes() {
    std::vector<std::string> textes;
    for (const Cellule& cellule : Cellules()) textes.push_back(Texte(cellule));
    return textes;
  }
  void Annuler() { user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("annule")); }

  // Closed keeping the changes, then started again on the saved catalogue and shown on the
  // station: the catalogue read back.
  test_support::Tables_Lues Fermer_Et_Rouvrir() {
    boxes.ExpectBoxStartingWith("Voulez-vous conserver les modifications apportées au fichier",
                                platform::app::Answer::Yes);
    user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("quitter"));
    for (int k = 0; k < 50 && suite_->sorties.empty(); ++k) user::ProcessEvents();
    EXPECT_EQ(suite_->sorties.size(), 1U) << "the editor did not close";
    const test_support::Tables_Lues relu = Relu();
    Redemarrer(kMistrel);
    Fiche_Afficher();
    Cliquer("Littoral", "LA HAGUE");
    return relu;
  }

  // The record of the station, from 1.
  std::size_t Enregistrement_Station() {
    std::int32_t n = 0;
    Magasin().Element_Charge(0, platform::vb::Variant(kLa_Hague), n);
    return static_cast<std::size_t>(n);
  }

  test_support::ScopedDecimalSeparator virgule_{','};
  test_support::Tables_Lues avant_;
};

// The code changed, then a new value typed in every cell of both pages, each saved at once and
// each the change the tooltip names; one "Annuler" takes back the last cell alone.
TEST_F(AnnulationCellulesTest, AnnulerTakesBackTheLastCellAloneAfterTheCodeAndEveryCell) {
  const std::size_t station = Enregistrement_Station();
  const std::vector<Cellule> cellules = Cellules();
  const std::vector<std::string> anciens = Textes();
  Code_Changer("7201");
  ASSERT_EQ(Infobulle(), kAvant);
  std::vector<std::string> tapes;
  for (std::size_t k = 0; k < cellules.size(); ++k) {
    tapes.push_back(std::to_string(30 + k));
    Taper(cellules[k], tapes.back());
    ASSERT_EQ(Texte(cellules[k]), tapes.back()) << k;
  }
  EXPECT_EQ(Infobulle(), kApres);
  Annuler();
  std::vector<std::string> gardes = tapes;
  gardes.back() = anciens.back();
  EXPECT_EQ(Textes(), gardes);
  EXPECT_EQ(platform::vb::Trim(Champ(kCode).Text()), "7201");
  test_support::CheckWindow(*fenetre, "mistrel_annulation_derniere_cellule", kPages);

  // What changed: the station's record, its lines but the last one's, and the lines made for
  // the frequencies it had none of.
  const test_support::Tables_Lues apres = Fermer_Et_Rouvrir();
  test_support::Enregistrements attendus{{"STATIONS_METEO", station}};
  const std::vector<std::string>& lignes = avant_.at("TEMPERATURE");
  for (std::size_t n = 1; n <= lignes.size(); ++n) {
    const Ligne ligne = Ligne_Lue(lignes[n - 1]);
    if (ligne.station != kLa_Hague || (ligne.type == 4 && ligne.colonne == 12)) continue;
    attendus.emplace("TEMPERATURE", n);
  }
  const std::size_t nouvelles = apres.at("TEMPERATURE").size() - lignes.size();
  EXPECT_EQ(nouvelles, 19U) << "a line for each frequency from -25 to -7 °C";
  for (std::size_t n = lignes.size() + 1; n <= apres.at("TEMPERATURE").size(); ++n) attendus.emplace("TEMPERATURE", n);
  EXPECT_EQ(test_support::Enregistrements_Differents(avant_, apres), attendus);
  EXPECT_EQ(Textes(), gardes);
  Onglet_Cliquer("Techniques");
  EXPECT_EQ(platform::vb::Trim(Champ(kCode).Text()), "7201");
}

// A value typed in the form of the one its line holds changes nothing and takes no snapshot:
// "Annuler" still takes back the code.
TEST_F(AnnulationCellulesTest, AValueLeftAsItWasLeavesTheCodeToUndo) {
  const Cellule un_degre{1, 6, 1};
  ASSERT_EQ(Texte(un_degre), "4");
  Code_Changer("7201");
  Taper(un_degre, "04");
  EXPECT_EQ(Infobulle(), kAvant);
  Annuler();
  EXPECT_EQ(Texte(un_degre), "4");
  Onglet_Cliquer("Techniques");
  EXPECT_EQ(platform::vb::Trim(Champ(kCode).Text()), "7020");
  EXPECT_EQ(test_support::Enregistrements_Differents(avant_, Fermer_Et_Rouvrir()), test_support::Enregistrements{});
}

}  // namespace
