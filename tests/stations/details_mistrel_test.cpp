// Mistrel's detail grid on a small station catalogue whose stations carry two detail links:
// the sheet's detail button, the rows of their linked records, the cells typed and the records they write, the grid's
// moves and keys, the detail toolbar's adding and removal with their undo, and the undo of
// typed cells, driven through the shown window.
#include "annulation_grille.h"
#include "arbres_fixture.h"
#include "details_touches.h"

#include "catalogue/dialecte_catalogue.h"
#include "framework/declaration.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/layout_check.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "profiles/profils.h"
#include "recordsheet/details.h"
#include "stations/principale_mistrel.h"
#include "test_support/catalogue_relu.h"
#include "test_support/window_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;
using platform::app::Answer;
using platform::vb::Variant;

// These two are record numbers in STATIONS_METEO, which Lien and Station take; the undo tooltip
// instead names the station by its Code property, "7001" for BREST.
constexpr std::int16_t kBrest = 1;    // its first link holds reading 1, its second none
constexpr std::int16_t kQuimper = 2;  // links nothing
// Property numbers of the two detail links in STATIONS_METEO. SetUp declares the links under them
// and Lien reads them back; the value held is the number of the linked record, 0 when the row has
// none.
constexpr std::int16_t kReleve = 4, kMesure = 5;
constexpr const char* kQuestion = "Voulez-vous supprimer définitivement la ligne détail sélectionnée ?";
constexpr const char* kChoisir =
    "Sélectionnez la ligne détail de l'élément à supprimer et redemandez sa suppression...";

// The detail tables share their property numbers: 2 the owning station, 3 to 7 the grid's
// five columns.
void Table_Detail(test_support::CatalogueBuilder& catalogue, std::int16_t numero, const std::string& nom,
                  const std::string& prefixe) {
  // Grid column c shows property c + 2, so column 2 is the note, property 4, and column 4 the
  // maximum, property 6. The prefix keeps the short designations of the two tables apart, while
  // the long designations, which the status text uses, are the same in both.
  catalogue.Table(numero, nom)
      .Property({.number = 1, .type = 1, .width = 2, .designation = "N°", .display_width = 0})
      .Property({.number = 2, .type = 1, .width = 2, .designation = "Station", .display_width = 0})
      .Property({.number = 3, .type = 2, .width = 4, .designation = prefixe + "Valeur",
                 .long_designation = "Valeur relevée en °C"})
      .Property({.number = 4, .type = 8, .width = 20, .designation = prefixe + "Note",
                 .long_designation = "Note du relevé"})
      .Property({.number = 5, .type = 2, .width = 4, .designation = prefixe + "Min", .long_designation = "Minimum"})
      .Property({.number = 6, .type = 2, .width = 4, .designation = prefixe + "Max", .long_designation = "Maximum"})
      .Property({.number = 7, .type = 2, .width = 4, .designation = prefixe + "Moy", .long_designation = "Moyenne"});
}

// Fixture for the grid tests: it starts Mistrel on a two-station catalogue it writes itself and
// leaves BREST's detail grid on screen. The helpers act through the grid, toolbar and tree as a
// user would, then read the store directly, so a test can compare what is shown with what is
// recorded.
class DetailsMistrelTest : public ArbresTest {
 protected:
  DetailsMistrelTest() {
    // Destroys the suite already held before the next one is built; a plain assignment would
    // construct the second while the first was still alive.
    suite_.reset();
    programme_essai::Options_Suite options;
    options.nom_fichier = "MISTREL";
    suite_ = std::make_unique<programme_essai::Suite_Essai>(Profil_Mistrel(), options);
    std::filesystem::create_directories(suite_->Hote("TMP"));
  }

  // BREST shown on the record sheet's page of the grid, which no tab of Mistrel shows: the
  // test gives the strip a tab of that page's key.
  void SetUp() override {
    // The catalogue has to be on disk before Lancer starts the window, and the tab has to be added
    // before it can be clicked by its key.
    test_support::CatalogueBuilder stations("STATIONS");
    stations.Table(1, "STATIONS_METEO")
        .Property({.number = 1, .type = 1, .width = 2, .designation = "N°"})
        .Property({.number = 2, .type = 8, .width = 10, .designation = "Code"})
        .Property({.number = 3, .type = 8, .width = 30, .designation = "Nom"})
        .Property({.number = kReleve, .type = 200, .width = 2, .designation = "Relevé", .format = "RELEVES",
                   .unit = 2})
        .Property({.number = kMesure, .type = 200, .width = 2, .designation = "Mesure", .format = "MESURES",
                   .unit = 2})
        .Record(1, {kBrest, "7001", "BREST", std::int16_t{1}, std::int16_t{0}})
        .Record(1, {kQuimper, "7002", "QUIMPER", std::int16_t{0}, std::int16_t{0}});
    // Tables 3 and 4 are found through the link properties, whose format holds the table's name:
    // Relevé leads to RELEVES, Mesure to MESURES.
    Table_Detail(stations, 3, "RELEVES", "R.");
    // Values follow the property order: record 1, owner BREST, value 12.5, note "Hiver", then
    // minimum, maximum and mean. The -999 minimum is the stored form of an empty value and shows
    // as a blank cell.
    stations.Record(3, {std::int16_t{1}, kBrest, 12.5F, "Hiver", -999.0F, 3.0F, 4.0F});
    // MESURES starts without records, so the first one a test creates there gets number 1, while
    // in RELEVES the next one is number 2.
    Table_Detail(stations, 4, "MESURES", "M.");
    stations.Parameter(6, "3").Parameter(15, "Stations de test").Parameter(17, "##1##");
    stations.WriteContainer(suite_->principal + "PARAMETR\\STATIONS_STD.CAT");
    Lancer("RIEN", Profil_Mistrel(), [] { return std::make_unique<principale_mistrel>(); });
    Affichage(0, Affichage_Fiche);
    Station(kBrest);
    fenetre->onglet->Tabs().Add(-1, "details", "Détails");
    user::ClickTab(*fenetre->onglet, fenetre->onglet->Tabs()("details"));
  }

  platform::ui::Grid& Grille() { return *fenetre->vaSpread1; }
  void Station(std::int16_t code) { user::ClickNode(Arbre(), Noeud_Element("##1##", code)); }
  // Reading a cell sets the grid's Col and Row and leaves them on that cell, so code that relies
  // on either must set it again after a call.
  std::string Texte(std::int32_t col, std::int32_t row) {
    Grille().Col(col);
    Grille().Row(row);
    return Grille().Text();
  }
  // Column 0 is the row's heading, so a row of the five-column grid gives six strings, the link's
  // designation first. Row 0 gives the column headings.
  std::vector<std::string> Rangee(std::int32_t row) {
    std::vector<std::string> textes;
    for (std::int32_t col = 0; col <= Grille().MaxCols(); ++col) textes.push_back(Texte(col, row));
    return textes;
  }
  // Types the text into the cell and commits it with Enter, as a person does.
  void Taper(std::int32_t col, std::int32_t row, const std::string& texte) {
    user::ClickCell(Grille(), col, row);
    user::Type(Grille(), texte);
    user::PressKey(Grille(), platform::ui::vbKeyReturn);
  }
  void Outil(const std::string& cle) {
    user::ClickButton(*fenetre->Toolbar_details, fenetre->Toolbar_details->Buttons()(cle));
  }
  void Annuler() { user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("annule")); }
  // Finds the station by its number, with n left at 0; Enregistrements does the reverse, passing
  // an empty Variant and the record's position in n. A result of 0 means that nothing is linked.
  std::int16_t Lien(std::int16_t station, std::int16_t p) {
    std::int32_t n = 0;
    return static_cast<std::int16_t>(Magasin().Element_Charge(p, Variant(station), n).NumberValue());
  }
  // The records of a detail table, each as "code:station:value:note": of pane 0's store, or
  // of another.
  std::vector<std::string> Enregistrements(const std::string& table) { return Enregistrements(Magasin(), table); }
  // Fichier_Propriete_charge selects the table by name and Element_Charge then reads from it.
  // Minimum, maximum and mean are left out of the strings, so a change to one of them has to be
  // checked in the grid or through Enregistrements_Differents.
  std::vector<std::string> Enregistrements(CLS_Bib_ouverture& bib, const std::string& table) {
    std::int16_t numero = 0;
    EXPECT_TRUE(bib.Fichier_Propriete_charge(table, numero));
    std::vector<std::string> lignes;
    for (std::int32_t n = 1;; ++n) {
      const Variant code = bib.Element_Charge(1, Variant(), n);
      // Positions start at 1, and the first one that yields no positive code ends the list; an
      // empty table therefore gives an empty vector.
      if (code.NumberValue() <= 0) break;
      std::string ligne = platform::vb::CStr(code);
      // Owner, value and note, in that order: BREST's reading becomes "1:1:12.5:Hiver". The
      // decimal sign is a point here, whereas the grid shows "12,5".
      for (std::int16_t p : {2, 3, 4}) {
        ligne += ":" + platform::vb::Trim(platform::vb::CStr(bib.Element_Charge(p, Variant(), n)));
      }
      lignes.push_back(ligne);
    }
    // Lien and the next Element_Charge name no table, so the store must not be left on the detail
    // table once its records are read.
    numero = 0;
    bib.Fichier_Propriete_charge("", numero);
    return lignes;
  }
};

// Checks both kinds of row, one with a record and one without, and then that changing station
// replaces the cells. QUIMPER's first row has no record, so text left over from BREST would show
// there.
TEST_F(DetailsMistrelTest, EachRowShowsItsLinkedRecordUnderItsLinksDesignation) {
  ASSERT_EQ(Grille().MaxRows(), 2);
  ASSERT_EQ(Grille().MaxCols(), 5);
  EXPECT_EQ(Rangee(1), (std::vector<std::string>{"Relevé", "12,5", "Hiver", "", "3", "4"})) << "-999 shows empty";
  EXPECT_EQ(Rangee(2), (std::vector<std::string>{"Mesure", "", "", "", "", ""}));
  Station(kQuimper);
  EXPECT_EQ(Rangee(1), (std::vector<std::string>{"Relevé", "", "", "", "", ""})) << "nothing of BREST's stays";
}

// The first typed cell of a row without record makes the record, once, and links it.
TEST_F(DetailsMistrelTest, TypingInARowWithoutRecordMakesItsRecordOnceAndLinksIt) {
  Station(kQuimper);
  // RELEVES already holds BREST's record 1, so this value creates record 2. The note typed next
  // must land in that same record: a second creation would add an entry numbered 3 to the list.
  Taper(1, 1, "7");
  Taper(2, 1, "Gel");
  EXPECT_EQ(Enregistrements("RELEVES"), (std::vector<std::string>{"1:1:12.5:Hiver", "2:2:7:Gel"}));
  EXPECT_EQ(Lien(kQuimper, kReleve), 2);
  // Leaving the station and coming back makes the grid load the row again, so the last check
  // covers the stored link and record and not just the text left in the cells.
  Station(kBrest);
  Station(kQuimper);
  EXPECT_EQ(Rangee(1), (std::vector<std::string>{"Relevé", "7", "Gel", "", "", ""}));
}

// Row 1 of BREST is linked to record 1, so the note replaces "Hiver" there. The single entry in
// the list shows that no second record was made.
TEST_F(DetailsMistrelTest, ACellTypedIntoALinkedRowIsStoredInItsRecord) {
  Taper(2, 1, "Printemps");
  EXPECT_EQ(Enregistrements("RELEVES"), (std::vector<std::string>{"1:1:12.5:Printemps"}));
  EXPECT_EQ(Texte(2, 1), "Printemps");
}

// The row decides the table: row 1 writes through Relevé, row 2 through Mesure. The new record
// gets number 1 and BREST as its owner, and its untyped note is stored as -999, the empty value
// for text as well as for numbers.
TEST_F(DetailsMistrelTest, TheSecondRowIsStoredInTheTableOfTheSecondLink) {
  Taper(1, 2, "8");
  EXPECT_EQ(Enregistrements("MESURES"), (std::vector<std::string>{"1:1:8:-999"}));
  EXPECT_EQ(Enregistrements("RELEVES"), (std::vector<std::string>{"1:1:12.5:Hiver"}));
  EXPECT_EQ(Lien(kBrest, kMesure), 1);
}

// The grid refuses, with the record sheet's box, a number its column's property cannot hold.
TEST_F(DetailsMistrelTest, ANumberTheColumnCannotHoldIsRefusedAsTheSheetRefusesIt) {
  // The expected box is registered before the typing, because it comes up while Enter is being
  // handled inside Taper.
  boxes.ExpectBox("La valeur saisie sort des limites de la propriété.");
  Taper(1, 1, "99999999");
  boxes.VerifyAndClear();
  EXPECT_EQ(Enregistrements("RELEVES"), (std::vector<std::string>{"1:1:12.5:Hiver"}));
  // After the refusal the cell shows the stored value again, not the rejected digits.
  EXPECT_EQ(Texte(1, 1), "12,5");
}

// A refused number in a row without record makes no record and leaves nothing to undo.
TEST_F(DetailsMistrelTest, ANumberRefusedInARowWithoutRecordMakesNoRecord) {
  Station(kQuimper);
  boxes.ExpectBox("La valeur saisie sort des limites de la propriété.");
  Taper(1, 1, "99999999");
  boxes.VerifyAndClear();
  EXPECT_EQ(Enregistrements("RELEVES"), (std::vector<std::string>{"1:1:12.5:Hiver"}));
  // The accepted 7 in the earlier test gave this same row record 2. Here the link stays 0 and
  // RELEVES keeps its one record, so a refusal must not leave a half-made row behind.
  EXPECT_EQ(Lien(kQuimper, kReleve), 0);
  EXPECT_EQ(Texte(1, 1), "");
}

// Space opens the cell without adding a character, one Backspace is enough to clear "12,5", and
// Enter commits the empty text. The store then holds -999, the same marker as the minimum set up
// in the catalogue, and the record and its link remain.
TEST_F(DetailsMistrelTest, AnEmptiedCellStoresTheEmptyValue) {
  user::ClickCell(Grille(), 1, 1);
  user::PressKey(Grille(), platform::ui::vbKeySpace);
  user::PressKey(Grille(), platform::ui::vbKeyBack);
  user::PressKey(Grille(), platform::ui::vbKeyReturn);
  EXPECT_EQ(Enregistrements("RELEVES"), (std::vector<std::string>{"1:1:-999:Hiver"}));
  EXPECT_EQ(Texte(1, 1), "");
}

// The text ends with the long designation of the column's property, "Note du relevé", and not with
// the prefixed short one, "R.Note".
TEST_F(DetailsMistrelTest, EnteringAColumnTellsHowToEditItsProperty) {
  user::ClickCell(Grille(), 2, 1);
  EXPECT_EQ(Etat(), "Appuyez sur la barre d'espace pour modifier le champ Note du relevé");
}

// A fixture of its own, since googletest's TEST_P needs the parameter interface while the TEST_F
// tests use the plain one. A new fixture is built for each case, so cursor and arming never carry
// over from one case to the next.
class DetailsMistrelToucheTest : public DetailsMistrelTest, public testing::WithParamInterface<Touche_Cas> {};

TEST_P(DetailsMistrelToucheTest, LeavesTheCursorOnTheExpectedCell) { Touches_Verifier(*fenetre, GetParam()); }

using namespace platform::ui;

// A row gives the starting column and row, the keys, the greyed part, then the expected column and
// row. At the grid's edge the first press arms the jump and the second makes it: two Rights from
// column 5, row 1 end on column 1, row 2, and from the last cell, column 5, row 2, they wrap to
// column 1, row 1. Another key in between, here Shift, disarms it. With column 2 grey, one Right
// from column 1 lands on column 3.
INSTANTIATE_TEST_SUITE_P(
    Touches, DetailsMistrelToucheTest,
    testing::Values(Touche_Cas{"RightInColumnFiveFirstOnlyArms", 5, 1, {vbKeyRight}, {}, 5, 1},
                    Touche_Cas{"RightTwiceInColumnFiveGoesToTheNextRow", 5, 1, {vbKeyRight, vbKeyRight}, {}, 1, 2},
                    Touche_Cas{"RightTwiceOnTheLastCellWrapsToTheFirst", 5, 2, {vbKeyRight, vbKeyRight}, {}, 1, 1},
                    Touche_Cas{"LeftTwiceInColumnOneGoesToTheEndOfTheRowAbove", 1, 2, {vbKeyLeft, vbKeyLeft}, {}, 5, 1},
                    Touche_Cas{"UpTwiceOnTheFirstRowWrapsToTheLast", 3, 1, {vbKeyUp, vbKeyUp}, {}, 3, 2},
                    Touche_Cas{"DownOnTheLastRowFirstOnlyArms", 3, 2, {vbKeyDown}, {}, 3, 2},
                    Touche_Cas{"DownTwiceOnTheLastRowWrapsToTheFirst", 3, 2, {vbKeyDown, vbKeyDown}, {}, 3, 1},
                    Touche_Cas{"DownOntoAGreyRowWithNoneBelowStays", 1, 1, {vbKeyDown}, {-2}, 1, 1},
                    Touche_Cas{"TabInTheLastColumnTwiceGoesToTheNextRow", 5, 1, {vbKeyTab, vbKeyTab}, {}, 1, 2},
                    Touche_Cas{"TabTwiceOnTheLastCellGoesToTheFirst", 5, 2, {vbKeyTab, vbKeyTab}, {}, 1, 1},
                    Touche_Cas{"AnotherKeyBetweenTwoRightsCancelsTheJump", 5, 1, {vbKeyRight, vbKeyShift, vbKeyRight},
                               {}, 5, 1},
                    Touche_Cas{"AGreyCellEnteredFromItsLeftIsPassedToTheRight", 1, 2, {vbKeyRight}, {2}, 3, 2},
                    Touche_Cas{"AGreyCellEnteredFromItsRightIsPassedToTheLeft", 3, 2, {vbKeyLeft}, {2}, 1, 2}),
    Nom_Touche_Cas);

TEST_F(DetailsMistrelTest, SpaceInACellNotInEditModeStartsEditingWithTheColumnsHelpAndTypesNothing) {
  user::ClickCell(Grille(), 2, 1);
  user::PressKey(Grille(), vbKeySpace);
  EXPECT_TRUE(Grille().EditMode());
  // Before editing, the status text is the sentence about the space bar; once the cell is in edit
  // it is the long designation alone.
  EXPECT_EQ(Etat(), "Note du relevé") << "the help of the column in edit";
  user::PressKey(Grille(), vbKeyReturn);
  // Enter commits the cell as it was opened; a space typed into it or a cleared text would show
  // here.
  EXPECT_EQ(Texte(2, 1), "Hiver");
}

// Enter twice on the last cell presses "ajout": the first row without record gets one.
TEST_F(DetailsMistrelTest, EnterTwiceOnTheLastCellLinksTheFirstEmptyRow) {
  // Row 1 of BREST already has its record, so the first free row is row 2, and the new record goes
  // into MESURES.
  user::ClickCell(Grille(), 5, 2);
  user::PressKey(Grille(), vbKeyReturn);
  EXPECT_EQ(Lien(kBrest, kMesure), 0) << "the first press only arms";
  user::PressKey(Grille(), vbKeyReturn);
  EXPECT_EQ(Lien(kBrest, kMesure), 1);
  EXPECT_EQ(Enregistrements("MESURES"), (std::vector<std::string>{"1:1:-999:-999"}));
  // The current detail row is now the one that was just linked.
  EXPECT_EQ(fenetre->Detail_Ligne, 2);
}

TEST_F(DetailsMistrelTest, AddingLinksTheFreeRowsInTurnThenNothingAndUndoTakesItBack) {
  // Both of QUIMPER's rows are free, so the first adding takes row 1 and the second takes row 2.
  Station(kQuimper);
  Outil("ajout");
  EXPECT_EQ(Lien(kQuimper, kReleve), 2);
  // The row looks unchanged although record 2 now exists, because its values are all stored as
  // empty; the link is what tells the two states apart.
  EXPECT_EQ(Rangee(1), (std::vector<std::string>{"Relevé", "", "", "", "", ""}));
  Outil("ajout");
  EXPECT_EQ(Lien(kQuimper, kMesure), 1);
  EXPECT_EQ(Enregistrements("MESURES"), (std::vector<std::string>{"1:2:-999:-999"}));
  Outil("ajout");
  EXPECT_EQ(Enregistrements("RELEVES").size(), 2U) << "no free row, no record";
  EXPECT_EQ(Enregistrements("MESURES").size(), 1U);
  // The third press added nothing and so must take no undo step. This undo therefore reaches the
  // second adding: the MESURES record and its link go, while Relevé keeps record 2.
  Annuler();
  EXPECT_EQ(Lien(kQuimper, kMesure), 0) << "the undo takes back the last adding";
  EXPECT_TRUE(Enregistrements("MESURES").empty());
  EXPECT_EQ(Lien(kQuimper, kReleve), 2);
}

TEST_F(DetailsMistrelTest, RemovingAsksThenDeletesTheRowsRecordAndUndoPutsItBack) {
  // The removal acts on the row of the clicked cell, so a cell of the linked row has to be chosen
  // first.
  user::ClickCell(Grille(), 1, 1);
  boxes.ExpectBox(kQuestion, Answer::No);
  Outil("suppression");
  EXPECT_EQ(Lien(kBrest, kReleve), 1) << "No removes nothing";
  boxes.ExpectBox(kQuestion, Answer::Yes);
  Outil("suppression");
  EXPECT_EQ(Lien(kBrest, kReleve), 0);
  EXPECT_TRUE(Enregistrements("RELEVES").empty());
  // The row itself stays, with its heading, because rows stand for the station's links and not for
  // records.
  EXPECT_EQ(Rangee(1), (std::vector<std::string>{"Relevé", "", "", "", "", ""}));
  Annuler();
  EXPECT_EQ(Lien(kBrest, kReleve), 1);
  // The record comes back under its old number, 1, so the restored link points to it again.
  EXPECT_EQ(Enregistrements("RELEVES"), (std::vector<std::string>{"1:1:12.5:Hiver"}));
}

// Covers the two ways of having nothing to remove: a row whose link is 0, then a family node
// selected in the tree, which leaves the grid without a station. Both end in the advice box, with
// no question asked.
TEST_F(DetailsMistrelTest, RemovingARowWithoutRecordOrWithoutAStationOnlyTellsHow) {
  user::ClickCell(Grille(), 1, 2);
  boxes.ExpectBox(kChoisir);
  Outil("suppression");
  user::ClickCell(Grille(), 1, 1);
  Choisir(Noeud("##1##"));
  boxes.ExpectBox(kChoisir);
  Outil("suppression");
  EXPECT_EQ(Enregistrements("RELEVES").size(), 1U);
  EXPECT_FALSE(Magasin().Fichier_modifie()) << "the unchanged cells handed over store nothing";
}

// A record whose back reference names another station is unlinked and kept.
TEST_F(DetailsMistrelTest, RemovingARecordOfAnotherStationOnlyClearsTheLink) {
  Variant lie(std::int16_t{1});
  // Written straight into the store, so QUIMPER now points to reading 1 while that record still
  // names BREST as its owner. The station is clicked afterwards so that the grid loads the new
  // link.
  ASSERT_TRUE(Magasin().Element_Sauve(Variant(kQuimper), kReleve, lie, nullptr, 0));
  Station(kQuimper);
  user::ClickCell(Grille(), 1, 1);
  boxes.ExpectBox(kQuestion, Answer::Yes);
  Outil("suppression");
  EXPECT_EQ(Lien(kQuimper, kReleve), 0);
  // BREST's own link still leads to this record, so deleting it along with QUIMPER's link would
  // leave BREST pointing to nothing.
  EXPECT_EQ(Enregistrements("RELEVES"), (std::vector<std::string>{"1:1:12.5:Hiver"}));
}

// The record sheet's detail button, which a detail link shows, stays through the window's
// activations; it shows the second tab's page (which tells that this catalogue has no
// table of temperatures).
TEST_F(DetailsMistrelTest, TheDetailButtonStaysThroughAnActivationAndShowsTheSecondTab) {
  // SetUp ends on the added "details" tab, so the sheet's own page has to be brought up before its
  // button can be seen and clicked.
  user::ClickTab(*fenetre->onglet, fenetre->onglet->Tabs()("Techniques"));
  platform::ui::Form autre("Autre");
  autre.Show();
  // Clicking the other form and then the main window takes the activation away and gives it back,
  // which is the moment when the button could be hidden again.
  user::ClickWindow(autre);
  user::ClickWindow(*fenetre);
  test_support::CheckWindow(*fenetre, "mistrel_bouton_detail", platform::ui::layout::Rules{{{"fiche", "onglet"}, {"DETAIL", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}});
  boxes.ExpectBox("La base demandé est inexistante : une de ses table est manquante.");
  test_support::ClickSeen(fenetre->saisie_c(0));
  // Stops the test when no tab is selected, since the next line dereferences the result.
  ASSERT_NE(fenetre->onglet->SelectedItem(), nullptr);
  EXPECT_EQ(fenetre->onglet->SelectedItem()->Key(), "FREQUENCE");
  EXPECT_TRUE(static_cast<principale_mistrel&>(*fenetre).DETAIL(1).Visible());
  EXPECT_FALSE(fenetre->fiche(0).Visible());
}

TEST_F(DetailsMistrelTest, TheGridsPagePassesTheLayoutCheck) {
  test_support::CheckWindow(
      *fenetre, "mistrel_details",
      platform::ui::layout::Rules{
          {{"fiche", "onglet"}, {"DETAIL", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}});
}

// "Annuler" after cells typed in the grid takes back the one change its tooltip names: a
// committed cell whose value changes its row's record takes its own undo snapshot, as a field
// of the sheet does (the record made for a row without one goes with its first value), and a
// value the record holds already takes none.
struct Cas_Annulation {
  // Serves as the test's name and as the end of the name passed to CheckWindow, so it must be
  // unique and made of letters and digits, as googletest requires.
  const char* nom;
  // Column, row, text typed and text then shown, in typing order. The last two differ when the
  // grid normalises the input, as with "03" shown as "3".
  std::vector<Cellule_Tapee> cellules;
  int reprise;  // the cell whose value "Annuler" takes back, -1 for the sheet's field typed first
  // What the saved catalogue then holds: the records of both detail tables, and the records
  // that differ from the catalogue's at the start.
  std::vector<std::string> releves, mesures;
  // Table name and record number of each record that differs. BREST's own record is listed as long
  // as its new name is kept, even when no detail record has changed.
  test_support::Enregistrements modifies;
};

// googletest finds this through the type's namespace and prints the case's name in failure
// messages in place of its raw bytes.
void PrintTo(const Cas_Annulation& cas, std::ostream* os) { *os << cas.nom; }

// Adds to the grid fixture a reading of the catalogue file itself, so that the checks cover what
// was saved and not what the open store holds.
class AnnulationDetailsMistrelTest : public DetailsMistrelTest, public testing::WithParamInterface<Cas_Annulation> {
 protected:
  std::string Fichier() const { return suite_->principal + "PARAMETR\\STATIONS_STD.CAT"; }
  // Reads the file, not the window's store, so typed values appear in it only after the window has
  // saved on quitting.
  test_support::Tables_Lues Relu() {
    return test_support::Catalogue_Relu(Fichier(), Dialecte_Mistrel(), {"STATIONS_METEO", "RELEVES", "MESURES"});
  }
  void Onglet(const char* cle) { user::ClickTab(*fenetre->onglet, fenetre->onglet->Tabs()(cle)); }

  static constexpr std::int16_t kNom = 3;
};

TEST_P(AnnulationDetailsMistrelTest, AnnulerTakesBackTheLastChangeAlone) {
  const Cas_Annulation& cas = GetParam();
  // Taken before the first change, as the reference for the comparison made after the window has
  // closed.
  const test_support::Tables_Lues avant = Relu();
  // The heading row is included so that the index in this vector equals the grid's row number in
  // the comparison below. The grid's page must still be up at this point.
  std::vector<std::vector<std::string>> rangees = {Rangee(0), Rangee(1), Rangee(2)};
  Onglet("Techniques");
  // This change to the sheet comes first and is an undo step of its own. An undo that went back
  // too far would also restore the name "BREST".
  Champ_Taper(*fenetre, kNom, "BREST GUIPAVAS");
  Onglet("details");
  for (const Cellule_Tapee& cellule : cas.cellules) {
    Taper(cellule.col, cellule.row, cellule.tape);
    ASSERT_EQ(Texte(cellule.col, cellule.row), cellule.montre) << cellule.tape;
  }
  EXPECT_EQ(fenetre->Toolbar_principale.Buttons()("annule").ToolTipText(),
            "Annule la dernière action : Modification de l'élément de code '7001'");
  Annuler();

  // What the window shows: every typed value but the one taken back.
  rangees = Rangees_Apres_Annulation(rangees, cas.cellules, cas.reprise);
  for (std::int32_t row = 1; row <= 2; ++row) EXPECT_EQ(Rangee(row), rangees[row]) << "row " << row;
  test_support::CheckWindow(
      *fenetre, std::string("mistrel_annulation_details_") + cas.nom,
      platform::ui::layout::Rules{
          {{"fiche", "onglet"}, {"DETAIL", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}});
  Onglet("Techniques");
  // The name returns to "BREST" only when no typed cell took an undo step, so that the sheet's
  // field was the last change.
  EXPECT_EQ(platform::vb::Trim(Champ_Propriete(*fenetre, kNom).Text()), cas.reprise < 0 ? "BREST" : "BREST GUIPAVAS");

  boxes.ExpectBoxStartingWith("Voulez-vous conserver les modifications", Answer::Yes);
  user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("quitter"));
  // The file is read again only once the window has closed, after the Yes that saves the changes.
  ASSERT_FALSE(fenetre->Loaded());
  EXPECT_EQ(test_support::Enregistrements_Differents(avant, Relu()), cas.modifies);
  CLS_Bib_ouverture relu(Dialecte_Mistrel());
  std::string fichier = Fichier();
  ASSERT_TRUE(relu.Fichier_base_ouvre(fichier, "", false));
  EXPECT_EQ(Enregistrements(relu, "RELEVES"), cas.releves);
  EXPECT_EQ(Enregistrements(relu, "MESURES"), cas.mesures);
}

// In the first case the undo turns column 4 from 5 back to 3 and keeps 13 and "Printemps". In the
// second, 8 created MESURES record 1, so the undo removes the record as well; in the third that
// record exists before "Averse", so only the note returns to -999. In the last two, "03" equals
// the stored 3 and takes no step, so the undo reaches "Printemps" in one and the station's name in
// the other, which leaves no record different.
INSTANTIATE_TEST_SUITE_P(
    Annulation, AnnulationDetailsMistrelTest,
    testing::Values(
        Cas_Annulation{"OnlyTheLastCellOfTheLinkedRecordComesBack",
                       {{1, 1, "13", "13"}, {2, 1, "Printemps", "Printemps"}, {4, 1, "5", "5"}},
                       2,
                       {"1:1:13:Printemps"},
                       {},
                       {{"STATIONS_METEO", 1}, {"RELEVES", 1}}},
        Cas_Annulation{"TheRecordMadeForARowGoesBackWithItsFirstValue",
                       {{2, 1, "Printemps", "Printemps"}, {1, 2, "8", "8"}},
                       1,
                       {"1:1:12.5:Printemps"},
                       {},
                       {{"STATIONS_METEO", 1}, {"RELEVES", 1}}},
        Cas_Annulation{"ALaterValueOfTheRecordMadeComesBackAlone",
                       {{1, 2, "8", "8"}, {2, 2, "Averse", "Averse"}},
                       1,
                       {"1:1:12.5:Hiver"},
                       {"1:1:8:-999"},
                       {{"STATIONS_METEO", 1}, {"MESURES", 1}}},
        Cas_Annulation{"AValueInTheStoredFormLeavesTheCellBeforeToUndo",
                       {{2, 1, "Printemps", "Printemps"}, {4, 1, "03", "3"}},
                       0,
                       {"1:1:12.5:Hiver"},
                       {},
                       {{"STATIONS_METEO", 1}}},
        Cas_Annulation{"AValueInTheStoredFormLeavesTheSheetsFieldToUndo",
                       {{4, 1, "03", "3"}},
                       -1,
                       {"1:1:12.5:Hiver"},
                       {},
                       {}}),
    [](const auto& rangee) { return std::string(rangee.param.nom); });

}  // namespace
