// Hexolar's detail grid and its toolbar on a small catalogue whose heat pumps own lines of a
// detail table: the sheet's detail button, the rows of the shown heat pump, the cells typed
// and the lines they write, the grid's moves and keys, the toolbar's adding and deleting with
// their undo, and the chooser's reply to its selection, driven through the shown window.
#include "details_hexolar_fixture.h"
#include "details_touches.h"

#include "framework/cls_programme.h"
#include "framework/drapeaux_programme.h"
#include "heatpumps/details_hexolar.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/layout_check.h"
#include "platform/vb/conversion.h"
#include "recordsheet/details.h"
#include "suite_fixture.h"
#include "test_support/window_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;
using platform::app::Answer;
using namespace platform::ui;

constexpr const char* kQuestion = "Voulez-vous supprimer définitivement la ligne détail sélectionnée ?";
constexpr const char* kChoisir =
    "Sélectionnez la ligne détail de l'élément à supprimer et redemandez sa suppression...";

// The record sheet's detail button, which a detail link shows, stays through the window's
// activations; it shows the second tab's page.
TEST_F(DetailsHexolarTest, TheDetailButtonStaysThroughAnActivationAndShowsTheSecondTab) {
  Demarrer();
  platform::ui::Form autre("Autre");
  autre.Show();
  user::ClickWindow(autre);
  user::ClickWindow(*fenetre);
  test_support::CheckWindow(*fenetre, "hexolar_bouton_detail", platform::ui::layout::Rules{{{"fiche", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}});
  test_support::ClickSeen(fenetre->saisie_c(0));
  ASSERT_NE(fenetre->onglet->SelectedItem(), nullptr);
  EXPECT_EQ(fenetre->onglet->SelectedItem()->Key(), "rechercher");
  EXPECT_TRUE(fenetre->fiche(3).Visible());
  EXPECT_FALSE(fenetre->fiche(0).Visible());
}

class DetailsGrilleTest : public DetailsHexolarTest {
 protected:
  void SetUp() override { Demarrer_Page("detail"); }

  // Types the text into the cell and leaves it for the next one with the mouse: Enter and
  // Tab in a cell being edited are no move.
  void Taper(std::int32_t col, std::int32_t row, const std::string& texte) {
    user::ClickCell(Grille(), col, row);
    user::Type(Grille(), texte);
    user::ClickCell(Grille(), col + 1, row);
  }
  void Annuler() { Cliquer_Principal("annule"); }
  platform::ui::Node& Noeud_Aqua() { return Noeud_Element("##1##", kAqua); }
};

// Each heat pump shows its own lines only: an edit can never reach another's.
TEST_F(DetailsGrilleTest, TheGridShowsTheShownHeatPumpsOwnLinesInRecordOrder) {
  ASSERT_EQ(Grille().MaxCols(), 5);
  ASSERT_EQ(Grille().MaxRows(), 2);
  EXPECT_EQ(Rangee(1), (std::vector<std::string>{"1", "Brique", "20", "0", "0", "0"}));
  EXPECT_EQ(Rangee(2), (std::vector<std::string>{"3", "Laine", "10", "0", "0", "0"}));
  Pompe(kGeo);
  ASSERT_EQ(Grille().MaxRows(), 1);
  EXPECT_EQ(Rangee(1), (std::vector<std::string>{"2", "Béton", "15", "0", "0", "0"}));
}

TEST_F(DetailsGrilleTest, ATypedCellIsStoredInItsRowsLineAndColumnOneRenamesTheLinesNode) {
  user::ExpandNode(Arbre(), Noeud_Aqua());
  Choisir(Noeud_Aqua());
  Taper(2, 2, "12");
  Taper(1, 2, "Chanvre");
  Pompe(kGeo);
  Taper(1, 1, "Dalle");
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"1:1:Brique:20", "2:2:Dalle:15", "3:1:Chanvre:12"}));
  std::vector<std::string> textes;
  for (Node* ligne = Noeud_Aqua().Child(); ligne != nullptr; ligne = ligne->Next()) textes.push_back(ligne->Text());
  EXPECT_EQ(textes, (std::vector<std::string>{"", "Chanvre"})) << "the node of line 3 only";
}

// The grid refuses, with the record sheet's box, a number its column's property cannot hold:
// stored, 99999999 would come back as 1E+08.
TEST_F(DetailsGrilleTest, ANumberTheColumnCannotHoldIsRefusedAsTheSheetRefusesIt) {
  boxes.ExpectBox("La valeur saisie sort des limites de la propriété.");
  Taper(2, 1, "99999999");
  boxes.VerifyAndClear();
  EXPECT_EQ(Rangee(1), (std::vector<std::string>{"1", "Brique", "20", "0", "0", "0"}));
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"1:1:Brique:20", "2:2:Béton:15", "3:1:Laine:10"}));
}

// A cell typed and still being edited when the window closes: the saved catalogue has it.
TEST_F(DetailsGrilleTest, ACellBeingEditedIsSavedWhenTheWindowCloses) {
  user::ClickCell(Grille(), 1, 2);
  user::Type(Grille(), "Chanvre");
  ASSERT_TRUE(Grille().EditMode());
  boxes.ExpectBoxStartingWith("Voulez-vous conserver les modifications", Answer::Yes);
  Cliquer_Principal("quitter");
  ASSERT_FALSE(fenetre->Loaded());
  CLS_Bib_ouverture relu(Dialecte_Hexolar());
  std::string fichier = Standard_Pac();
  ASSERT_TRUE(relu.Fichier_base_ouvre(fichier, "", false));
  EXPECT_EQ(Lignes(relu), (std::vector<std::string>{"1:1:Brique:20", "2:2:Béton:15", "3:1:Chanvre:10"}));
}

// A key pressed on the shown grid from a cell: where the cursor is after each press, and the
// wrap marker it leaves (1 forward, -1 back).
struct Touche_Marqueur_Cas {
  Touche_Cas touche;
  std::int16_t marqueur;
};

void PrintTo(const Touche_Marqueur_Cas& cas, std::ostream* os) { *os << cas.touche.nom; }

class DetailsToucheTest : public DetailsGrilleTest, public testing::WithParamInterface<Touche_Marqueur_Cas> {};

TEST_P(DetailsToucheTest, LeavesTheCursorOnTheExpectedCellAndTheMarkerSet) {
  Touches_Verifier(*fenetre, GetParam().touche);
  EXPECT_EQ(dynamic_cast<Details_Hexolar&>(*fenetre->Details_Services).Marqueur(), GetParam().marqueur);
}

INSTANTIATE_TEST_SUITE_P(
    Touches, DetailsToucheTest,
    testing::Values(
        Touche_Marqueur_Cas{{"DownOnTheLastRowFirstOnlyArms", 3, 2, {vbKeyDown}, {}, 3, 2}, 1},
        Touche_Marqueur_Cas{{"DownTwiceOnTheLastRowWrapsToTheFirst", 3, 2, {vbKeyDown, vbKeyDown}, {}, 3, 1}, 0},
        Touche_Marqueur_Cas{{"DownOnAnotherRowMovesDown", 3, 1, {vbKeyDown}, {}, 3, 2}, 0},
        Touche_Marqueur_Cas{{"UpOnTheFirstRowWrapsToTheLastAtOnce", 3, 1, {vbKeyUp}, {}, 3, 2}, 0},
        Touche_Marqueur_Cas{{"UpOnTheFirstRowAfterATabOnlyTurnsTheMarker", 1, 1, {vbKeyTab, vbKeyUp}, {}, 2, 1}, -1},
        Touche_Marqueur_Cas{{"UpTwiceOnTheFirstRowAfterATabWraps", 1, 1, {vbKeyTab, vbKeyUp, vbKeyUp}, {}, 2, 2}, -1},
        Touche_Marqueur_Cas{{"LeftInColumnOneGoesAtOnceToTheEndOfTheRowAbove", 1, 2, {vbKeyLeft}, {}, 5, 1}, 0},
        Touche_Marqueur_Cas{{"LeftInColumnOneOfTheFirstRowGoesAtOnceToTheLastCell", 1, 1, {vbKeyLeft}, {}, 5, 2}, 0},
        Touche_Marqueur_Cas{{"LeftInColumnOneAfterATabOnlyTurnsTheMarker", 5, 1, {vbKeyTab, vbKeyLeft}, {}, 1, 2}, -1},
        Touche_Marqueur_Cas{{"RightTwiceInColumnFiveGoesToTheNextRow", 5, 1, {vbKeyRight, vbKeyRight}, {}, 1, 2}, 1},
        Touche_Marqueur_Cas{{"RightTwiceOnTheLastCellWrapsToTheFirst", 5, 2, {vbKeyRight, vbKeyRight}, {}, 1, 1}, 1},
        Touche_Marqueur_Cas{{"TabGoesToTheNextCell", 2, 1, {vbKeyTab}, {}, 3, 1}, 1},
        Touche_Marqueur_Cas{{"EnterInTheLastColumnGoesToTheNextRow", 5, 1, {vbKeyReturn}, {}, 1, 2}, 1},
        Touche_Marqueur_Cas{{"TabOnTheLastCellFirstOnlyArms", 5, 2, {vbKeyTab}, {}, 5, 2}, 1},
        Touche_Marqueur_Cas{{"TabTwiceOnTheLastCellGoesToTheFirst", 5, 2, {vbKeyTab, vbKeyTab}, {}, 1, 1}, 1},
        Touche_Marqueur_Cas{{"TabIntoTheLastCellArmsItsWrap", 4, 2, {vbKeyTab, vbKeyTab}, {}, 1, 1}, 1},
        Touche_Marqueur_Cas{{"AnotherKeyBetweenTwoDownsCancelsTheWrap", 3, 2, {vbKeyDown, vbKeyShift, vbKeyDown}, {}, 3, 2},
                            1},
        Touche_Marqueur_Cas{{"AGreyCellEnteredFromItsLeftIsPassedToTheRight", 1, 2, {vbKeyRight}, {2}, 3, 2}, 0},
        Touche_Marqueur_Cas{{"AGreyCellEnteredFromItsRightIsPassedToTheLeft", 3, 2, {vbKeyLeft}, {2}, 1, 2}, 0}),
    [](const testing::TestParamInfo<Touche_Marqueur_Cas>& cas) { return cas.param.touche.nom; });

TEST_F(DetailsGrilleTest, ALineIsFilledFromItsFirstColumn) {
  Grille().Col(1);
  Grille().Row(2);
  Grille().Text("");
  user::ClickCell(Grille(), 3, 2);
  EXPECT_EQ(fenetre->Detail_Colonne, 1);
  EXPECT_EQ(Grille().ActiveCol(), 1);
}

TEST_F(DetailsGrilleTest, SpaceStartsEditingInTheEditColourWithTheColumnsHelp) {
  user::ClickCell(Grille(), 2, 1);
  user::PressKey(Grille(), vbKeySpace);
  EXPECT_TRUE(Grille().EditMode());
  EXPECT_EQ(Texte(2, 1), "20") << "the space is no character of the cell";
  Grille().Col(2);
  Grille().Row(1);
  EXPECT_EQ(Grille().BackColor(), Detail_Edition);
  EXPECT_EQ(Etat(), "Epaisseur du matériau utilisé en cm.");
}

TEST_F(DetailsGrilleTest, ADoubleClickEditsOnlyTheColumnsAfterTheFourth) {
  for (std::int32_t col : {1, 3}) {
    user::DoubleClickCell(Grille(), col, 1);
    EXPECT_FALSE(Grille().EditMode()) << "column " << col;
  }
  user::DoubleClickCell(Grille(), 5, 1);
  EXPECT_TRUE(Grille().EditMode());
}

TEST_F(DetailsGrilleTest, ADotBecomesACommaAfterTheFirstColumnAndAConsumedKeyTypesNothing) {
  for (const auto& [col, attendu] : {std::pair{1, '.'}, std::pair{2, ','}}) {
    user::ClickCell(Grille(), col, 1);
    Touche_Acceptee = '.';
    std::int16_t caractere = '.';
    Grille().OnKeyPress(caractere);
    EXPECT_EQ(caractere, attendu) << "column " << col;
  }
  Touche_Acceptee = 0;
  std::int16_t caractere = 'a';
  Grille().OnKeyPress(caractere);
  EXPECT_EQ(caractere, 0);
}

TEST_F(DetailsGrilleTest, AddingGivesTheHeatPumpALineWithoutAskingTheChooserAndUndoTakesItBack) {
  Outil("ajout");
  EXPECT_EQ(Lignes().back(), "4:1::0");
  ASSERT_EQ(Grille().MaxRows(), 3);
  EXPECT_EQ(platform::vb::Val(Texte(0, 3)), 4);
  EXPECT_EQ(fenetre->Detail_Ligne, 3);
  EXPECT_EQ(fenetre->Detail_Colonne, 1);
  EXPECT_TRUE(suite_->selection.demandes.empty());
  Annuler();
  EXPECT_EQ(Lignes().size(), 3U);
}

TEST_F(DetailsGrilleTest, EnterTwiceOnTheLastCellAddsALine) {
  user::ClickCell(Grille(), 5, 2);
  user::PressKey(Grille(), vbKeyReturn);
  EXPECT_EQ(Lignes().size(), 3U) << "the first press only arms";
  user::PressKey(Grille(), vbKeyReturn);
  EXPECT_EQ(Lignes().back(), "4:1::0");
  EXPECT_EQ(Grille().MaxRows(), 3);
}

// Tabbing along the last row arms the Enter of its last cell.
TEST_F(DetailsGrilleTest, EnterOnTheLastCellReachedByTabAddsALineAtOnce) {
  user::ClickCell(Grille(), 4, 2);
  user::PressKey(Grille(), vbKeyTab);
  user::PressKey(Grille(), vbKeyReturn);
  EXPECT_EQ(Lignes().back(), "4:1::0");
  EXPECT_EQ(Grille().MaxRows(), 3);
}

// A line added at a position among the heat pump's lines: the codes of the grid's rows once
// the heat pump is shown again, and the lines of the detail table in record order.
struct Position_Cas {
  std::string nom;
  std::int16_t position;
  std::vector<std::string> codes;
  std::vector<std::string> lignes;
};

void PrintTo(const Position_Cas& cas, std::ostream* os) { *os << cas.nom; }

class DetailsPositionTest : public DetailsGrilleTest, public testing::WithParamInterface<Position_Cas> {};

TEST_P(DetailsPositionTest, TheNewLineShowsAtItsPosition) {
  ASSERT_EQ(fenetre->Details_Services->Detail_Ajoute(Magasin(), kAqua, GetParam().position, nullptr, nullptr), 4);
  Pompe(kGeo);
  Pompe(kAqua);
  std::vector<std::string> codes;
  for (std::int32_t row = 1; row <= Grille().MaxRows(); ++row) codes.push_back(Texte(0, row));
  EXPECT_EQ(codes, GetParam().codes);
  EXPECT_EQ(Lignes(), GetParam().lignes);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, DetailsPositionTest,
    testing::Values(Position_Cas{"First", 1, {"4", "1", "3"}, {"4:1::0", "1:1:Brique:20", "2:2:Béton:15", "3:1:Laine:10"}},
                    Position_Cas{"Second", 2, {"1", "4", "3"}, {"1:1:Brique:20", "2:2:Béton:15", "4:1::0", "3:1:Laine:10"}},
                    Position_Cas{"PastTheLast", 3, {"1", "3", "4"},
                                 {"1:1:Brique:20", "2:2:Béton:15", "3:1:Laine:10", "4:1::0"}}),
    [](const testing::TestParamInfo<Position_Cas>& cas) { return cas.param.nom; });

TEST_F(DetailsGrilleTest, ALineAddedWithALineNodeSelectedGoesToThatNodesHeatPump) {
  user::ExpandNode(Arbre(), Noeud_Aqua());
  ASSERT_NE(Noeud_Aqua().Child(), nullptr);
  Choisir(*Noeud_Aqua().Child());
  Outil("ajout");
  EXPECT_EQ(Lignes().back(), "4:1::0");
  std::int32_t enfants = 0;
  for (Node* ligne = Noeud_Aqua().Child(); ligne != nullptr; ligne = ligne->Next()) ++enfants;
  EXPECT_EQ(enfants, 3) << "the new line's node under the heat pump's";
}

TEST_F(DetailsGrilleTest, AddingWithoutAHeatPumpShownMakesNoLine) {
  Choisir(Noeud("##1##"));
  Outil("ajout");
  EXPECT_EQ(Lignes().size(), 3U);
}

TEST_F(DetailsGrilleTest, DeletingAsksThenDeletesTheMarkedLineOnlyAndUndoPutsItBack) {
  user::ClickCell(Grille(), 1, 2);
  boxes.ExpectBox(kQuestion, Answer::No);
  Outil("suppression");
  EXPECT_EQ(Lignes().size(), 3U) << "No deletes nothing";
  boxes.ExpectBox(kQuestion, Answer::Yes);
  Outil("suppression");
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"1:1:Brique:20", "2:2:Béton:15"}));
  ASSERT_EQ(Grille().MaxRows(), 1);
  EXPECT_EQ(fenetre->Detail_Ligne, 1);
  Annuler();
  EXPECT_EQ(Lignes().size(), 3U);
}

TEST_F(DetailsGrilleTest, DeletingWithAFamilySelectedOnlyTellsHow) {
  Choisir(Noeud("##1##"));
  boxes.ExpectBox(kChoisir);
  Outil("suppression");
  EXPECT_EQ(Lignes().size(), 3U);
}

TEST_F(DetailsGrilleTest, SelectionAsksTheChooserForALineOfTheMaterialsCatalogue) {
  boxes.WhenShown("feuil_catalogue_select", [this] { suite_->selection.Terminer(""); });
  Outil("selection");
  ASSERT_FALSE(suite_->selection.demandes.empty());
  EXPECT_EQ(suite_->selection.demandes.back(), "MAT2;0; 1;");
}

// The chooser, whose only tab is the standard glazing, answers the grid's request: the
// exchange refuses a reply of another catalogue with its box and replaces nothing.
TEST_F(DetailsGrilleTest, TheChoosersReplyOfAnotherCatalogueIsRefusedWithTheExchangesBox) {
  const std::vector<std::string> lignes = Lignes();
  boxes.WhenShown("feuil_catalogue_select", [this] { suite_->selection.Repondre("VITRAGES; 4;;Simple;"); });
  boxes.ExpectBox("Err : Complement / Gestion_Echange /CP 01");
  Outil("selection");
  EXPECT_EQ(platform::vb::CStr(Programme().fenetre(1)->Commande()), "");
  EXPECT_EQ(Lignes(), lignes);
  EXPECT_EQ(Hexolar().Element_Numero(), kAqua);
}

TEST_F(DetailsGrilleTest, TheGridsPagePassesTheLayoutCheck) {
  test_support::CheckWindow(*fenetre, "hexolar_details",
                            platform::ui::layout::Rules{{{"fiche", "onglet"}, {"Fiche_intro", "onglet"},
                                                         {"Fiche_intro", "fiche"}}});
}

}  // namespace
