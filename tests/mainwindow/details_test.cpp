// The detail-line grid of the record sheet on the demo départements: Côtes-d'Armor (22) and
// its two station links, their moves and keys, the add, the delete and a typed cell.
#include "arbres_fixture.h"

#include "framework/drapeaux_programme.h"
#include "platform/app/program_identity.h"
#include "platform/ui/keys.h"
#include "platform/vb/conversion.h"
#include "recordsheet/details.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::vb::Variant;

constexpr std::int16_t kCotesDArmor = 22;
constexpr const char* kZone = "##F1##";  // its family of the climatic zone H2
constexpr const char* kQuestion = "Voulez-vous supprimer définitivement la ligne détail sélectionnée ?";

// Each test starts on the record sheet of element 22, with its two lines in the grid. The helpers
// reach the window in two ways: keys and typed cells go through the grid's own events, while moves
// and toolbar commands call the window's handlers directly. The members are public because the
// lambdas in the case table below are not members, yet call them on the test they receive.
class DetailsTest : public ArbresTest {
 public:
  void SetUp() override {
    Demarrer_Demo();
    Affichage(0, Affichage_Fiche);
    Choisir(Noeud_Element(kZone, kCotesDArmor));
  }

  principale& Fenetre() { return *fenetre; }
  platform::ui::Grid& Grille() { return *fenetre->vaSpread1; }
  // Col and Row only address the cell that Text reads, and they stay on it afterwards, so a later
  // direct read of the grid must address its own cell again. The active cell is separate and takes
  // an Action to move.
  std::string Texte(std::int32_t col, std::int32_t row) {
    Grille().Col(col);
    Grille().Row(row);
    return Grille().Text();
  }
  void Couleur(std::int32_t col, std::int32_t row, std::int32_t couleur) {
    Grille().Col(col);
    Grille().Row(row);
    Grille().BackColor(couleur);
  }
  // Leaves from the cell the window remembers, not from the grid's active cell, and drops the
  // cancel flag. A case that needs the flag or another origin calls the handler itself.
  void Aller(std::int32_t col, std::int32_t row) {
    bool cancel = false;
    fenetre->vaSpread1_LeaveCell(fenetre->Detail_Colonne, fenetre->Detail_Ligne, col, row, cancel);
  }
  // OnKeyDown may change the code it is given: 0 back means the window used the key, the same code
  // back means the grid still gets it.
  std::int16_t Touche(std::int16_t code) {
    Grille().OnKeyDown(code, 0);
    return code;
  }
  // The chooser that an added line opens, closed without a choice.
  void Choix_Attendu() {
    // Register this before the step that adds the line, because the chooser comes up during that
    // step.
    boxes.WhenShown("feuil_catalogue_select", [this] { suite_->selection.Terminer(""); });
  }
  void Commande(const std::string& cle) {
    fenetre->Toolbar_details_ButtonClick(fenetre->Toolbar_details->Buttons()(cle));
  }
  // The element's lines in position order, as "station@position".
  std::vector<std::string> Lignes() {
    std::vector<std::string> lignes;
    // Built anew on each call, so the result is what the store holds now and not what the grid
    // displays.
    Table_Details table(Magasin(), 9, kCotesDArmor);
    for (const std::int16_t code : table.Lignes()) {
      std::int32_t n = 0;
      // Loads the line as the store's current element; the two reads below pass no code and depend
      // on it. A line without a station gives an empty first part, as in "@3".
      Magasin().Element_Charge(0, Variant(code), n);
      lignes.push_back(platform::vb::CStr(Magasin().Element_Charge(3, Variant(), n)) + "@" +
                       platform::vb::CStr(Magasin().Element_Charge(4, Variant(), n)));
    }
    return lignes;
  }
  // Counts the cells of the row in either marking colour, so a fully marked row of the
  // three-column grid gives 3.
  std::int32_t Marquees(std::int32_t row) {
    std::int32_t n = 0;
    for (std::int32_t col = 1; col <= Grille().MaxCols(); ++col) {
      Grille().Col(col);
      Grille().Row(row);
      if (Grille().BackColor() == Detail_Vert || Grille().BackColor() == Detail_Gris_Fonce) ++n;
    }
    return n;
  }
};

TEST_F(DetailsTest, TheGridShowsTheLinesOfTheDepartementWithTheOwnerColumnLocked) {
  // An assertion that stops the test, since the reads below need both rows.
  ASSERT_EQ(Grille().MaxRows(), 2);
  EXPECT_EQ(Texte(0, 1), "9");
  EXPECT_EQ(Texte(2, 1), "7117");
  EXPECT_EQ(Texte(2, 2), "7100");
  EXPECT_EQ(Texte(1, 2), "22");
  Grille().Col(1);
  Grille().Row(1);
  EXPECT_TRUE(Grille().Lock());
  EXPECT_EQ(Grille().BackColor(), Detail_Gris);
}

// The two steps are plain function pointers, so their lambdas can capture nothing and get all they
// need through the DetailsTest argument. The remembered and the active cell are separate
// expectations because they can differ, as 1, 2 against 0, 2 in the second case.
struct Cas_Grille {
  const char* nom;
  std::int32_t col, row;               // the remembered cell at the start
  void (*preparer)(DetailsTest&);      // colours or texts the case needs
  void (*agir)(DetailsTest&);          // the keys pressed or the move made
  std::int32_t attendue_col, attendue_row;  // the remembered cell at the end
  std::int32_t active_col, active_row;      // the grid's active cell at the end
};

class ReglesGrille : public DetailsTest, public ::testing::WithParamInterface<Cas_Grille> {};

TEST_P(ReglesGrille, LandsOnTheExpectedCell) {
  const Cas_Grille& cas = GetParam();
  Grille().Col(cas.col);
  Grille().Row(cas.row);
  Grille().Action(platform::ui::ActionActiveCell);
  // The remembered cell is set along with the active one so that both agree at the start; key
  // presses and Aller work from the remembered one.
  fenetre->Detail_Colonne = cas.col;
  fenetre->Detail_Ligne = cas.row;
  if (cas.preparer != nullptr) cas.preparer(*this);
  cas.agir(*this);
  EXPECT_EQ(fenetre->Detail_Colonne, cas.attendue_col);
  EXPECT_EQ(fenetre->Detail_Ligne, cas.attendue_row);
  EXPECT_EQ(Grille().ActiveCol(), cas.active_col);
  EXPECT_EQ(Grille().ActiveRow(), cas.active_row);
}

using namespace platform::ui;

INSTANTIATE_TEST_SUITE_P(
    Details, ReglesGrille,
    ::testing::Values(
        Cas_Grille{"LeftInColumnOneTwiceGoesToTheLastColumnOfTheRowAbove", 1, 2, nullptr,
                   [](DetailsTest& essai) {
                     EXPECT_EQ(essai.Touche(vbKeyLeft), 0) << "the first press only arms";
                     EXPECT_EQ(essai.Fenetre().Detail_Ligne, 2) << "nothing moved yet";
                     EXPECT_EQ(essai.Touche(vbKeyLeft), 0);
                   },
                   3, 1, 3, 1},
        // Column 1 is the locked owner column: the cell entered there is the row header.
        Cas_Grille{"AnotherKeyBetweenTheTwoLeftsCancelsTheJump", 1, 2, nullptr,
                   [](DetailsTest& essai) {
                     // Left arms, Down disarms and the second Left arms again, so two presses of
                     // Left jump only when nothing comes between them.
                     essai.Touche(vbKeyLeft);
                     EXPECT_EQ(essai.Touche(vbKeyDown), vbKeyDown) << "passed to the grid";
                     EXPECT_EQ(essai.Touche(vbKeyLeft), 0) << "armed again, not jumping";
                   },
                   1, 2, 0, 2},
        Cas_Grille{"TabMovesToTheNextCellOfTheRow", 2, 1, nullptr,
                   [](DetailsTest& essai) { EXPECT_EQ(essai.Touche(vbKeyTab), 0); }, 3, 1, 3, 1},
        Cas_Grille{"ColumnTwoOfARowWhoseFirstColumnIsEmptyLandsInColumnOne", 3, 1,
                   [](DetailsTest& essai) {
                     // The owner column normally holds the element's number, so the case has to
                     // empty it and turn it white before a move to column 2 can be sent back to
                     // column 1.
                     essai.Grille().Col(1);
                     essai.Grille().Row(2);
                     essai.Grille().Text("");
                     essai.Couleur(1, 2, Detail_Blanc);
                   },
                   [](DetailsTest& essai) { essai.Aller(2, 2); }, 1, 2, 1, 2},
        Cas_Grille{"RightOverTwoGreyCellsLandsOnTheNextCellNotGrey", 3, 2,
                   [](DetailsTest& essai) {
                     // The fourth column gives the move somewhere to land: 2 and 3 are grey, so
                     // going right from 1 ends on 4. With three columns there would be no free
                     // cell to the right, which is what the next case tries.
                     essai.Grille().MaxCols(4);
                     essai.Couleur(2, 1, Detail_Gris);
                     essai.Couleur(3, 1, Detail_Gris);
                     essai.Couleur(4, 1, Detail_Blanc);
                   },
                   [](DetailsTest& essai) {
                     bool cancel = false;
                     // Called directly because the origin is 1, 1 and not the remembered 3, 2, and
                     // because the flag matters: the requested move to column 2 is cancelled and
                     // the cursor is put on column 4 instead.
                     essai.Fenetre().vaSpread1_LeaveCell(1, 1, 2, 1, cancel);
                     EXPECT_TRUE(cancel);
                   },
                   4, 1, 4, 1},
        Cas_Grille{"MovingPastTheLastColumnOverGreyCellsGoesBack", 2, 2,
                   [](DetailsTest& essai) { essai.Couleur(3, 2, Detail_Gris); },
                   [](DetailsTest& essai) { essai.Aller(3, 2); }, 2, 2, 2, 2}),
    [](const auto& rangee) { return std::string(rangee.param.nom); });

TEST_F(DetailsTest, LosingTheFocusLeavesNoMarkedRowAndGettingItBackMarksTheRememberedOne) {
  fenetre->Detail_Colonne = 2;
  fenetre->Detail_Ligne = 2;
  fenetre->vaSpread1_GotFocus();
  EXPECT_EQ(Marquees(2), 3);
  EXPECT_EQ(Marquees(1), 0);
  fenetre->vaSpread1_LostFocus();
  EXPECT_EQ(Marquees(2), 0);
  // Losing the focus takes the active cell to 0, 0 but leaves the remembered row alone, which is
  // how the next GotFocus can mark row 2 again.
  EXPECT_EQ(Grille().ActiveCol(), 0);
  EXPECT_EQ(Grille().ActiveRow(), 0);
  fenetre->vaSpread1_GotFocus();
  EXPECT_EQ(Marquees(2), 3);
  EXPECT_EQ(fenetre->Detail_Ligne, 2);
}

TEST_F(DetailsTest, ADotBecomesACommaAfterTheFirstColumn) {
  for (const auto& [col, attendu] : {std::pair{1, '.'}, std::pair{2, ','}}) {
    // Set by hand because no key-down runs here. With 0 the character would be dropped, as the
    // last check shows.
    Touche_Acceptee = '.';
    std::int16_t caractere = '.';
    fenetre->Detail_Colonne = col;
    Grille().OnKeyPress(caractere);
    EXPECT_EQ(caractere, attendu) << "column " << col;
  }
  Touche_Acceptee = 0;
  std::int16_t caractere = 'a';
  Grille().OnKeyPress(caractere);
  EXPECT_EQ(caractere, 0) << "a key the key-down used is dropped";
}

TEST_F(DetailsTest, EnterOnTheLastCellArmsThenAddsALineAndAsksTheChooserForIt) {
  // Column 3 of row 2 is the last cell of the grid, the place where Enter adds a line.
  fenetre->Detail_Colonne = 3;
  fenetre->Detail_Ligne = 2;
  EXPECT_EQ(Touche(vbKeyReturn), 0);
  EXPECT_EQ(Lignes().size(), 2U) << "the first press only arms";
  Choix_Attendu();
  EXPECT_EQ(Touche(vbKeyReturn), 0);
  // The chooser closed without a choice, yet the line stays: no station, and the next position
  // after 2.
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"7117@1", "7100@2", "@3"}));
  EXPECT_EQ(Grille().MaxRows(), 3);
  EXPECT_EQ(Texte(1, 3), "22") << "the new line belongs to the département by its key";
  EXPECT_EQ(fenetre->Detail_Ligne, 3);
  EXPECT_EQ(fenetre->Echange_Attendu, Demande_Echange::Details);
  ASSERT_FALSE(suite_->selection.demandes.empty());
  // The request ends with the new line's row, 3, written with VB's leading space for a positive
  // number.
  EXPECT_EQ(suite_->selection.demandes.back(), "Materiaux;0; 3;");
}

TEST_F(DetailsTest, ALineAddedUnderADetailLineNodeGoesToThatNodesElement) {
  platform::ui::Node& element = Noeud_Element(kZone, kCotesDArmor);
  Choix_Attendu();
  Commande("ajout");
  ASSERT_NE(element.Child(), nullptr);
  // With a line's node selected, the second add must still go to the element above it, as a
  // sibling and not as a child of that line.
  element.Child()->Selected(true);
  Choix_Attendu();
  Commande("ajout");
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"7117@1", "7100@2", "@3", "@4"}));
  std::int32_t enfants = 0;
  // Only the added lines have nodes here, so the walk finds 2 although the element has 4 lines.
  for (platform::ui::Node* n = element.Child(); n != nullptr; n = n->Next()) {
    EXPECT_NE(n->Key().find('T'), std::string::npos);
    ++enfants;
  }
  EXPECT_EQ(enfants, 2) << "both new lines under the element's node";
}

TEST_F(DetailsTest, DeletingAsksFirstThenDeletesTheMarkedRowAndRenumbers) {
  Choix_Attendu();
  Commande("ajout");
  // Selecting the element's own node leaves the choice of line to the grid's marked row; a
  // selected line node would decide instead, as the next test shows.
  Noeud_Element(kZone, kCotesDArmor).Selected(true);
  fenetre->Detail_Ligne = 2;
  boxes.ExpectBox(kQuestion, platform::app::Answer::No);
  Commande("suppression");
  EXPECT_EQ(Lignes().size(), 3U) << "No deletes nothing";
  // Set again so that the second request aims at row 2 whatever the refused one left behind.
  fenetre->Detail_Ligne = 2;
  boxes.ExpectBox(kQuestion, platform::app::Answer::Yes);
  Commande("suppression");
  // 7100 at position 2 is gone and the blank line moves from 3 to 2, leaving no gap.
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"7117@1", "@2"}));
  EXPECT_EQ(Grille().MaxRows(), 2);
  EXPECT_EQ(fenetre->Detail_Ligne, 1);
}

TEST_F(DetailsTest, DeletingWithADetailLineNodeSelectedDeletesThatLine) {
  platform::ui::Node& element = Noeud_Element(kZone, kCotesDArmor);
  Choix_Attendu();
  Commande("ajout");
  ASSERT_NE(element.Child(), nullptr);
  element.Child()->Selected(true);
  // Row 1 is 7117. It survives below, which proves that the selected node wins over the marked
  // row.
  fenetre->Detail_Ligne = 1;  // another row marked in the grid
  boxes.ExpectBox(kQuestion, platform::app::Answer::Yes);
  Commande("suppression");
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"7117@1", "7100@2"}));
  EXPECT_EQ(element.Child(), nullptr) << "its node goes with it";
}

TEST_F(DetailsTest, DeletingWithoutAnElementSelectedOnlyTellsHow) {
  // A family node is selected, so there is no element whose line could be deleted.
  Noeud(kZone).Selected(true);
  boxes.ExpectBox("Sélectionnez la ligne détail de l'élément à supprimer et redemandez sa suppression...");
  Commande("suppression");
  EXPECT_EQ(Lignes().size(), 2U);
  EXPECT_EQ(boxes.Shown().back().title, platform::app::Identity().title + " : Suppression d'une ligne détail");
}

TEST_F(DetailsTest, ATypedCellIsStoredAndTheOwnerColumnCannotBeTypedOver) {
  Grille().Col(2);
  Grille().Row(1);
  Grille().Text("7207");
  // Setting Text is not enough to store the value; the change event is what carries it to the
  // line.
  Grille().OnChange(2, 1);
  EXPECT_EQ(Lignes().front(), "7207@1");
  EXPECT_EQ(Texte(2, 1), "7207");

  Grille().Col(1);
  Grille().Row(1);
  Grille().Text("99");
  Grille().OnChange(1, 1);
  EXPECT_EQ(Texte(1, 1), "22") << "the cell shows what the line holds";
  // Reads the store again, since the restored text alone would not show that the line kept its
  // owner: a line moved to 99 would leave only one here.
  Table_Details table(Magasin(), 9, kCotesDArmor);
  EXPECT_EQ(table.Lignes().size(), 2U) << "both lines still belong to the département";
}

}  // namespace
