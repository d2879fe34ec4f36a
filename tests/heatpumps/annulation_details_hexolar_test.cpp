// "Annuler" after cells typed in Hexolar's detail grid takes back the one change its tooltip
// names: a committed cell whose value changes its line takes its own undo snapshot, as a field
// of the sheet does, and a value its line holds already takes none. Driven through the shown
// window; the catalogue saved at the close is read back table by table.
#include "annulation_grille.h"
#include "details_hexolar_fixture.h"

#include "catalogue/dialecte_catalogue.h"
#include "platform/ui/layout_check.h"
#include "platform/vb/strings.h"
#include "test_support/catalogue_relu.h"
#include "test_support/window_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;

constexpr std::int16_t kDesignation = 3;
constexpr const char* kInfobulle = "Annule la dernière action : Modification de l'élément de code 'AQ060'";

struct Cas_Annulation {
  const char* nom;
  std::vector<Cellule_Tapee> cellules;
  // The cell whose value "Annuler" takes back, -1 for the sheet's field typed first.
  int reprise;
  // The lines that the saved catalogue then holds, as "code:owner:designation:thickness".
  std::vector<std::string> lignes;
};

void PrintTo(const Cas_Annulation& cas, std::ostream* os) { *os << cas.nom; }

class AnnulationDetailsHexolarTest : public DetailsHexolarTest, public testing::WithParamInterface<Cas_Annulation> {
 protected:
  void SetUp() override { Demarrer_Page("detail"); }

  test_support::Tables_Lues Relu() {
    return test_support::Catalogue_Relu(Standard_Pac(), Dialecte_Hexolar(), {"PAC", "LIGNES"});
  }
  void Onglet(const char* cle) { user::ClickTab(*fenetre->onglet, fenetre->onglet->Tabs()(cle)); }
  // The text typed into the cell, left for the header cell of its row with the mouse: Enter
  // and Tab in a cell being edited are no move.
  void Taper(const Cellule_Tapee& cellule) {
    user::ClickCell(Grille(), cellule.col, cellule.row);
    user::Type(Grille(), cellule.tape);
    user::ClickCell(Grille(), cellule.col == 1 ? 2 : 1, cellule.row);
  }
};

// AQUA's designation changed, then the cells typed, each saved at once; one "Annuler" takes
// back the last change that changed something, and that one alone.
TEST_P(AnnulationDetailsHexolarTest, AnnulerTakesBackTheLastChangeAlone) {
  const Cas_Annulation& cas = GetParam();
  const test_support::Tables_Lues avant = Relu();
  const std::vector<std::string> lignes = Lignes();
  std::vector<std::vector<std::string>> rangees = {Rangee(0), Rangee(1), Rangee(2)};
  Onglet("Techniques");
  Champ_Taper(*fenetre, kDesignation, "Aqua Max");
  Onglet("detail");
  for (const Cellule_Tapee& cellule : cas.cellules) {
    Taper(cellule);
    ASSERT_EQ(Texte(cellule.col, cellule.row), cellule.montre) << cellule.tape;
  }
  EXPECT_EQ(fenetre->Toolbar_principale.Buttons()("annule").ToolTipText(), kInfobulle);
  Cliquer_Principal("annule");

  // What the window shows: every typed value but the one taken back.
  rangees = Rangees_Apres_Annulation(rangees, cas.cellules, cas.reprise);
  for (std::int32_t row = 1; row <= 2; ++row) EXPECT_EQ(Rangee(row), rangees[row]) << "row " << row;
  test_support::CheckWindow(*fenetre, std::string("hexolar_annulation_details_") + cas.nom,
                            platform::ui::layout::Rules{{{"fiche", "onglet"}, {"Fiche_intro", "onglet"},
                                                         {"Fiche_intro", "fiche"}}});
  Onglet("Techniques");
  EXPECT_EQ(platform::vb::Trim(Champ_Propriete(*fenetre, kDesignation).Text()), cas.reprise < 0 ? "Aqua" : "Aqua Max");

  // What the saved catalogue holds: AQUA's record when its designation stays, and each line
  // that a kept cell changed, with that value.
  boxes.ExpectBoxStartingWith("Voulez-vous conserver les modifications", platform::app::Answer::Yes);
  Cliquer_Principal("quitter");
  ASSERT_FALSE(fenetre->Loaded());
  test_support::Enregistrements attendus;
  if (cas.reprise >= 0) attendus.emplace("PAC", 1);
  for (std::size_t n = 1; n <= lignes.size(); ++n) {
    if (cas.lignes.at(n - 1) != lignes[n - 1]) attendus.emplace("LIGNES", n);
  }
  EXPECT_EQ(test_support::Enregistrements_Differents(avant, Relu()), attendus);
  CLS_Bib_ouverture relu(Dialecte_Hexolar());
  std::string fichier = Standard_Pac();
  ASSERT_TRUE(relu.Fichier_base_ouvre(fichier, "", false));
  EXPECT_EQ(Lignes(relu), cas.lignes);
}

INSTANTIATE_TEST_SUITE_P(
    Annulation, AnnulationDetailsHexolarTest,
    testing::Values(
        Cas_Annulation{"OnlyTheLastOfThreeCellsComesBack",
                       {{1, 2, "Chanvre", "Chanvre"}, {2, 1, "25", "25"}, {2, 2, "12", "12"}},
                       2,
                       {"1:1:Brique:25", "2:2:Béton:15", "3:1:Chanvre:10"}},
        Cas_Annulation{"AValueInTheStoredFormLeavesTheCellBeforeToUndo",
                       {{1, 2, "Chanvre", "Chanvre"}, {2, 1, "020", "20"}},
                       0,
                       {"1:1:Brique:20", "2:2:Béton:15", "3:1:Laine:10"}},
        Cas_Annulation{"AValueInTheStoredFormLeavesTheSheetsFieldToUndo",
                       {{2, 1, "020", "20"}},
                       -1,
                       {"1:1:Brique:20", "2:2:Béton:15", "3:1:Laine:10"}}),
    [](const auto& rangee) { return std::string(rangee.param.nom); });

}  // namespace
