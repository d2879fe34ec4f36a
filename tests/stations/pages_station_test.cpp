// The station pages on the demo stations, driven through the shown grids: the frequency and
// monthly cells of a station as its detail lines give them, typing that makes one line and
// then updates it, a text that is no number refused, lines the pages cannot show, no station
// shown, and the keys that move inside and across the grids.
#include "fenetre_demo_fixture.h"

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/operateur_liste.h"
#include "framework/gestdde.h"
#include "platform/ui/keys.h"
#include "platform/ui/layout_check.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/locale.h"
#include "profiles/profils.h"
#include "recordsheet/details.h"
#include "stations/ligne_detail_station.h"
#include "stations/principale_mistrel.h"
#include "test_support/window_check.h"

#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;
using platform::ui::Grid;
using platform::vb::Variant;

// Demarrer takes this descriptor in SetUp. Its factory builds a principale_mistrel, and that is
// what makes the unchecked downcast in Mistrel() valid.
const Programme_Demo kMistrel{"MISTREL", "STATIONS", Profil_Mistrel,
                              [] { return std::make_unique<principale_mistrel>(); }};

const platform::ui::layout::Rules kPages{
    {{"fiche", "onglet"}, {"DETAIL", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}};

// The number Station() reads for LA HAGUE from pane 0, and also the value in field 2 of that
// station's detail lines.
constexpr std::int16_t kLa_Hague = 7020;

// One detail line as the store holds it.
struct Ligne_Lue {
  // The record number lets a test tell an updated line from one that was replaced: the value may
  // change while this must not.
  std::int32_t enregistrement;
  double donnee;
  // Two lines are equal only when both record and value match. The values are compared exactly, so
  // the tests type numbers such as 7, 8.5 or 9, which binary floating point holds without
  // rounding.
  bool operator==(const Ligne_Lue&) const = default;
};

// Drives the real window and checks it against the store. A test first prepares any odd lines,
// then chooses a station, then calls Page_Montrer, because the cells are filled only from what the
// store holds at that moment. Lignes and Nombre_Lignes then tell what typing wrote, without
// relying on the grids.
class PagesStationTest : public FenetreDemoTest {
 protected:
  void SetUp() override {
    // Typed numbers use a point, as in 8.5, while the cells show a comma, as in 8,5. The separator
    // is set before the window starts so that the typed text is read the same way in each test.
    platform::vb::SetDecimalSeparator('.');
    Demarrer(kMistrel);
    Fiche_Afficher();
  }

  // The cast is unchecked and holds only while the window was started from kMistrel.
  principale_mistrel& Mistrel() { return static_cast<principale_mistrel&>(*fenetre); }
  // Pane 0's station, 0 when none.
  std::int16_t Station() const { return static_cast<std::int16_t>(platform::vb::Val(fenetre->Element_Courant[0])); }
  CLS_Bib_ouverture& Magasin() { return *fenetre->Bib_Ouverte[0]; }

  // The first station of the seaside family, LA HAGUE.
  void La_Hague_Choisir() {
    // Goes through the tree as a person would. The check that follows pins the station, since the
    // expected cell values below belong to it alone.
    user::ClickNode(fenetre->TreeView1(0), Premier_Element("Littoral"));
    ASSERT_EQ(Station(), kLa_Hague);
  }

  // Page 1 or 2 shown and filled, as the record sheet's tab shows it.
  void Page_Montrer(std::int16_t page) {
    // The record sheet is hidden first, then one page is shown and the other hidden. Filling comes
    // last, and calling this again for the same page refills its cells from the store.
    fenetre->fiche(0).Visible(false);
    Mistrel().DETAIL(page).Visible(true);
    // 3 - page gives the other page: 2 for page 1, and 1 for page 2.
    Mistrel().DETAIL(static_cast<std::int16_t>(3 - page)).Visible(false);
    if (page == 1) {
      Mistrel().affiche_frequence();
    } else {
      Mistrel().affiche_Donnee_mensuelle();
    }
  }

  // Col and Row pick the cell that Text then reads, and the grid keeps that choice afterwards. The
  // cell with the keyboard is a separate matter, which the key tests read through ActiveCol and
  // ActiveRow.
  static std::string Cellule(Grid& grille, std::int32_t col, std::int32_t row) {
    grille.Col(col);
    grille.Row(row);
    return grille.Text();
  }

  // Enter is what ends the entry and hands the text to the page. It may also move the active cell,
  // so the cell is clicked again at each call rather than assumed to be still active.
  void Saisir(Grid& grille, std::int32_t col, std::int32_t row, const std::string& texte) {
    user::ClickCell(grille, col, row);
    user::Type(grille, texte);
    user::PressKey(grille, platform::ui::vbKeyReturn);
  }

  // Read from the detail table through the store's own query, not through the pages.
  template <class Lire>
  auto Sur_Table_Detail(Lire lire) {
    // Table 2 is loaded for the time of the call and table 0 afterwards, so that the window goes
    // on with the table it had.
    std::int16_t table = 2;
    Magasin().Fichier_Propriete_charge("", table);
    // The result is taken while table 2 is still loaded and is returned by value. It cannot be
    // void, which is why the helpers that only write also return something.
    auto resultat = lire();
    std::int16_t premiere = 0;
    Magasin().Fichier_Propriete_charge("", premiere);
    return resultat;
  }

  // Returns the lines of one station, type and column in the order the store lists them, which the
  // tests on double lines rely on. The result is empty when there is none.
  std::vector<Ligne_Lue> Lignes(std::int16_t station, std::int16_t type, std::int16_t colonne) {
    return Sur_Table_Detail([&] {
      // The query can hold two conditions, here field 2 for the station and field 1 for the type.
      // The column is therefore filtered in the loop below.
      const std::string liste = Magasin().Element_Liste_Retourne(0, "|", 2, Variant(std::int32_t{station}),
                                                                 Operateur_Egal, 1, Variant(std::int32_t{type}),
                                                                 Operateur_Egal);
      std::vector<Ligne_Lue> lignes;
      // The list is one text of record numbers separated by bars, and its fields count from 1.
      for (std::int16_t k = 1; k <= GESTDDE::Champ_Nombre(liste, "|"); ++k) {
        std::int32_t n = platform::vb::CLng(Variant(GESTDDE::Champ_Extrait(liste, k, "|")));
        // Field 3 holds a temperature on the frequency page and a month on the monthly page. Both
        // are small whole numbers, so comparing them as floating point is exact.
        if (Magasin().Element_Charge(3, Variant(), n).NumberValue() != colonne) continue;
        lignes.push_back({n, Magasin().Element_Charge(4, Variant(), n).NumberValue()});
      }
      return lignes;
    });
  }

  std::int16_t Nombre_Lignes() {
    // No condition is given, so lines of all stations and types count. A line written by mistake
    // under another station or type would change this number too.
    return Sur_Table_Detail(
        [&] { return GESTDDE::Champ_Nombre(Magasin().Element_Liste_Retourne(0, "|", 0, Variant(), 0, 0, Variant(), 0), "|"); });
  }

  // A new line written straight into the detail table, as an import may leave it.
  void Ligne_Ajouter(std::int16_t type, std::int16_t station, float colonne, float donnee) {
    // Call this before Page_Montrer, since a page already filled does not show the new line.
    Sur_Table_Detail([&] {
      platform::ui::Node* famille = nullptr;
      std::int32_t n = 0;
      // The new record's number comes back in n, and the saves below use it to reach that record.
      Magasin().Element_nouveau(Variant(std::int16_t{0}), nullptr, famille, n);
      // Field numbers of the detail table: 1 is the type, 2 the station, 3 the column and 4 the
      // value.
      const std::vector<std::pair<std::int16_t, Variant>> valeurs{
          {1, Variant(type)}, {2, Variant(station)}, {3, Variant(colonne)}, {4, Variant(donnee)}};
      // Each pair is copied out of the constant list, which makes p and v plain variables that can
      // be changed.
      for (auto [p, v] : valeurs) Magasin().Element_Sauve(Variant(std::int16_t{0}), p, v, nullptr, n);
      return n;
    });
  }

  void Type_Changer(std::int32_t n, std::int16_t type) {
    // Only field 1 is rewritten. The line keeps its station, column and value but leaves its
    // series, so its cell becomes empty without the line being deleted.
    Sur_Table_Detail([&] {
      Variant v(type);
      return Magasin().Element_Sauve(Variant(std::int16_t{0}), 1, v, nullptr, n);
    });
  }
};

// Reads row 1, the only one the frequency tests use. Element i of the result is column i + 1, so
// index 13 is column 14.
std::vector<std::string> Rangee(Grid& grille) {
  std::vector<std::string> textes;
  for (std::int32_t c = 1; c <= grille.MaxCols(); ++c) {
    grille.Col(c);
    grille.Row(1);
    textes.push_back(grille.Text());
  }
  return textes;
}

// The outer index is the month less one and the inner one the series less one: [7][2] is row 8,
// column 3, August's temperature.
std::vector<std::vector<std::string>> Mois(Grid& grille) {
  std::vector<std::vector<std::string>> lignes;
  for (std::int32_t r = 1; r <= grille.MaxRows(); ++r) {
    // The reference stays good because nothing is added to lignes until the inner loop is done.
    std::vector<std::string>& ligne = lignes.emplace_back();
    for (std::int32_t c = 1; c <= grille.MaxCols(); ++c) {
      grille.Col(c);
      grille.Row(r);
      ligne.push_back(grille.Text());
    }
  }
  return lignes;
}

TEST_F(PagesStationTest, FrequencyCellsShowTheStationsDaysPerTemperature) {
  La_Hague_Choisir();
  Page_Montrer(1);
  // The first grid runs from -25 to -5, so column c stands for c - 26. The nineteen empty cells
  // are -25 to -7, and the two values belong to -6 and -5.
  std::vector<std::string> froides(19, "");
  froides.insert(froides.end(), {"0,1", "0,1"});
  EXPECT_EQ(Rangee(Mistrel().vaSpread2(0)), froides);
  // The second grid carries on from -4 to 18, column c standing for c - 5. The peak of 22,5 is in
  // column 14, which is 9.
  EXPECT_EQ(Rangee(Mistrel().vaSpread2(1)),
            (std::vector<std::string>{"0,2", "0,5", "0,9", "1,5", "2,5", "4", "6", "8,5", "11,5", "14,6", "17,7", "20,2",
                                      "21,9", "22,5", "21,9", "20,2", "17,7", "14,6", "11,5", "8,5", "6", "4", "2,5"}));
}

TEST_F(PagesStationTest, MonthlyCellsShowTheStationsThreeSeries) {
  La_Hague_Choisir();
  Page_Montrer(2);
  // One row for each month and one column for each series, which the store keeps as types 2, 3 and
  // 4 from left to right.
  EXPECT_EQ(Mois(*Mistrel().vaSpread3),
            (std::vector<std::vector<std::string>>{{"20,68", "0,67", "4"},
                                                   {"22,3", "0,8", "3,7"},
                                                   {"36,77", "1,19", "5,3"},
                                                   {"60,21", "2,01", "8,5"},
                                                   {"86,35", "2,79", "12,3"},
                                                   {"108,18", "3,61", "15,9"},
                                                   {"119,85", "3,87", "18,1"},
                                                   {"118,23", "3,81", "18,4"},
                                                   {"103,76", "3,46", "16,8"},
                                                   {"80,31", "2,59", "13,6"},
                                                   {"54,18", "1,81", "9,7"},
                                                   {"32,35", "1,04", "6,2"}}));
}

// Another station's page starts from empty cells: LA HAGUE's -20 °C does not stay.
TEST_F(PagesStationTest, AnotherStationLeavesNoValueOfThePreviousOne) {
  // -20 is column 6 of the first grid, since -20 + 26 = 6. LA HAGUE has no value there of its own,
  // so the 5 can be told apart from the station's usual data.
  Ligne_Ajouter(1, kLa_Hague, -20, 5);
  La_Hague_Choisir();
  Page_Montrer(1);
  ASSERT_EQ(Cellule(Mistrel().vaSpread2(0), 6, 1), "5");
  user::ClickNode(fenetre->TreeView1(0), *Premier_Element("Littoral").Next());
  const std::int16_t suivante = Station();
  ASSERT_NE(suivante, kLa_Hague);
  ASSERT_NE(suivante, 0);
  // The next station must have no line at -20 itself. Otherwise the empty cell expected below
  // would prove nothing about clearing.
  ASSERT_TRUE(Lignes(suivante, 1, -20).empty());
  Page_Montrer(1);
  EXPECT_EQ(Cellule(Mistrel().vaSpread2(0), 6, 1), "");
}

// Typing into an empty cell makes the station's line; typing again changes that line.
struct Saisie_Cas {
  std::string nom;
  std::int16_t page;
  std::int16_t grille;  // frequency grid, unused on the monthly page
  std::int32_t col, row;
  // These must name the line that belongs to the cell above. On the frequency page the type is 1
  // and column 14 of grid 0 gives -12; on the monthly page column 3, row 8 gives type 4 and month
  // 8.
  std::int16_t type, colonne;
};

class PagesSaisieTest : public PagesStationTest, public testing::WithParamInterface<Saisie_Cas> {
 protected:
  Grid& Grille() {
    return GetParam().page == 1 ? Mistrel().vaSpread2(GetParam().grille) : *Mistrel().vaSpread3;
  }
};

// The cell must be empty and have no line at the start. The first entry must then add exactly one
// line, and the second must change that same record.
TEST_P(PagesSaisieTest, TypingMakesOneLineThenUpdatesIt) {
  const Saisie_Cas& cas = GetParam();
  La_Hague_Choisir();
  // LA HAGUE's line of August's temperature taken for an unknown series: the cell is empty.
  if (cas.page == 2) {
    const std::vector<Ligne_Lue> aout = Lignes(kLa_Hague, cas.type, cas.colonne);
    ASSERT_EQ(aout.size(), 1U);
    // The monthly cells of LA HAGUE are all filled, so one is emptied by giving its line type 5,
    // which the page does not show. The line still counts in the total taken below.
    Type_Changer(aout[0].enregistrement, 5);
  }
  Page_Montrer(cas.page);
  ASSERT_EQ(Cellule(Grille(), cas.col, cas.row), "");
  ASSERT_TRUE(Lignes(kLa_Hague, cas.type, cas.colonne).empty());
  const std::int16_t avant = Nombre_Lignes();

  Saisir(Grille(), cas.col, cas.row, "7");
  const std::vector<Ligne_Lue> creee = Lignes(kLa_Hague, cas.type, cas.colonne);
  ASSERT_EQ(creee.size(), 1U);
  EXPECT_EQ(creee[0].donnee, 7);
  Saisir(Grille(), cas.col, cas.row, "8.5");
  // The same record number with the new value shows that the line was updated and not deleted and
  // made again.
  EXPECT_EQ(Lignes(kLa_Hague, cas.type, cas.colonne), (std::vector<Ligne_Lue>{{creee[0].enregistrement, 8.5}}));
  // Counted over the whole table, so two entries that made a second line anywhere would be
  // noticed.
  EXPECT_EQ(Nombre_Lignes(), avant + 1);
  EXPECT_TRUE(Magasin().Fichier_modifie());

  // The refill replaces the typed text with the stored value, so the comma in the expected text
  // comes from the page's own formatting.
  Page_Montrer(cas.page);
  EXPECT_EQ(Cellule(Grille(), cas.col, cas.row), "8,5");
}

INSTANTIATE_TEST_SUITE_P(Cellules, PagesSaisieTest,
                         testing::Values(Saisie_Cas{"FrequencyMinus12", 1, 0, 14, 1, 1, -12},
                                         Saisie_Cas{"FrequencyMinus25", 1, 0, 1, 1, 1, -25},
                                         Saisie_Cas{"AugustTemperature", 2, 0, 3, 8, 4, 8}),
                         [](const testing::TestParamInfo<Saisie_Cas>& cas) { return cas.param.nom; });

// An emptied cell stores 0 in its line, which the next fill shows.
TEST_F(PagesStationTest, AnEmptiedCellStoresZero) {
  La_Hague_Choisir();
  Page_Montrer(1);
  Grid& grille = Mistrel().vaSpread2(1);
  // The typed digit replaces the cell's text, which the backspace then empties.
  user::ClickCell(grille, 5, 1);
  user::Type(grille, "1");
  user::PressKey(grille, platform::ui::vbKeyBack);
  user::PressKey(grille, platform::ui::vbKeyReturn);
  // Column 5 of the second grid is 5 - 5 = 0, hence column 0 in the store.
  const std::vector<Ligne_Lue> zero = Lignes(kLa_Hague, 1, 0);
  // The line is kept when its cell is emptied. That is why the refilled cell shows 0, whereas a
  // cell without a line shows nothing.
  ASSERT_EQ(zero.size(), 1U);
  EXPECT_EQ(zero[0].donnee, 0);
  Page_Montrer(1);
  EXPECT_EQ(Cellule(grille, 5, 1), "0");
}

// Lines out of the grids' reach are not shown, and no cell writes into them; of two lines
// for one cell the page shows the first and writes into it, the second left as it was.
TEST_F(PagesStationTest, FrequencyShowsAndSavesTheFirstLineOfACellAndSkipsTemperaturesOutOfReach) {
  // -26 and 19 lie one step outside the two grids, whose range is -25 to 18. A wrong bound would
  // put them in the neighbouring end cells.
  Ligne_Ajouter(1, kLa_Hague, -26, 3);
  Ligne_Ajouter(1, kLa_Hague, 19, 4);
  Ligne_Ajouter(1, kLa_Hague, -12, 1);
  Ligne_Ajouter(1, kLa_Hague, -12, 2);
  La_Hague_Choisir();
  Page_Montrer(1);
  std::vector<std::string> froides(21, "");
  // Index 13 is column 14, which is -12. The value is 1, from the first of the two lines, and not
  // 2.
  froides[13] = "1";
  froides[19] = froides[20] = "0,1";
  EXPECT_EQ(Rangee(Mistrel().vaSpread2(0)), froides);
  // The last column still shows the value for 18, so the line at 19 did not spill into it.
  EXPECT_EQ(Cellule(Mistrel().vaSpread2(1), 23, 1), "2,5");

  const std::vector<Ligne_Lue> doubles = Lignes(kLa_Hague, 1, -12);
  ASSERT_EQ(doubles.size(), 2U);
  // Kept before typing, with record numbers and values, to be compared with the same queries
  // afterwards.
  const std::vector<Ligne_Lue> hors_grilles[] = {Lignes(kLa_Hague, 1, -26), Lignes(kLa_Hague, 1, 19)};
  Saisir(Mistrel().vaSpread2(0), 14, 1, "9");
  // Writes at -25 here and at 18 on the next line, the cells nearest to the lines out of reach,
  // where a save off by one would touch those lines.
  Saisir(Mistrel().vaSpread2(0), 1, 1, "6");
  Saisir(Mistrel().vaSpread2(1), 23, 1, "6");
  EXPECT_EQ(Lignes(kLa_Hague, 1, -12),
            (std::vector<Ligne_Lue>{{doubles[0].enregistrement, 9}, {doubles[1].enregistrement, 2}}));
  EXPECT_EQ(Lignes(kLa_Hague, 1, -26), hors_grilles[0]);
  EXPECT_EQ(Lignes(kLa_Hague, 1, 19), hors_grilles[1]);
}

TEST_F(PagesStationTest, MonthlyShowsTheFirstLineOfACellAndSkipsUnknownSeriesAndMonths) {
  // Four lines the page must pass over: a type with no column, months 13 and 0, and a second
  // August temperature that comes after the station's own.
  Ligne_Ajouter(5, kLa_Hague, 1, 55);
  Ligne_Ajouter(2, kLa_Hague, 13, 66);
  Ligne_Ajouter(2, kLa_Hague, 0, 77);
  Ligne_Ajouter(4, kLa_Hague, 8, 99);
  La_Hague_Choisir();
  Page_Montrer(2);
  // Despite its name, this holds what the page shows. The rows checked are the ones the added
  // lines could have disturbed: January, August and December.
  std::vector<std::vector<std::string>> attendus = Mois(*Mistrel().vaSpread3);
  EXPECT_EQ(attendus[0], (std::vector<std::string>{"20,68", "0,67", "4"}));
  EXPECT_EQ(attendus[7], (std::vector<std::string>{"118,23", "3,81", "18,4"}));
  EXPECT_EQ(attendus[11], (std::vector<std::string>{"32,35", "1,04", "6,2"}));

  const std::vector<Ligne_Lue> doubles = Lignes(kLa_Hague, 4, 8);
  ASSERT_EQ(doubles.size(), 2U);
  Saisir(*Mistrel().vaSpread3, 3, 8, "19");
  EXPECT_EQ(Lignes(kLa_Hague, 4, 8),
            (std::vector<Ligne_Lue>{{doubles[0].enregistrement, 19}, {doubles[1].enregistrement, 99}}));
}

// With a family chosen and no station, the pages are empty and typing writes nothing.
TEST_F(PagesStationTest, NoStationShownShowsAndWritesNothing) {
  La_Hague_Choisir();
  // The page is filled with a station first, so that the empty cells found later were really
  // cleared and not simply never filled.
  Page_Montrer(1);
  user::ClickNode(fenetre->TreeView1(0), Noeud("Littoral"));
  // A family node leaves pane 0 without a station, which Station() gives as 0.
  ASSERT_EQ(Station(), 0);
  const std::int16_t avant = Nombre_Lignes();
  for (std::int16_t page : {1, 2}) {
    Page_Montrer(page);
    if (page == 1) {
      EXPECT_EQ(Rangee(Mistrel().vaSpread2(0)), std::vector<std::string>(21, ""));
      EXPECT_EQ(Rangee(Mistrel().vaSpread2(1)), std::vector<std::string>(23, ""));
      Saisir(Mistrel().vaSpread2(0), 3, 1, "5");
    } else {
      EXPECT_EQ(Mois(*Mistrel().vaSpread3), std::vector<std::vector<std::string>>(12, std::vector<std::string>(3, "")));
      Saisir(*Mistrel().vaSpread3, 2, 2, "5");
    }
  }
  EXPECT_EQ(Nombre_Lignes(), avant);
  // Column 3 of the first grid is -23, and column 2, row 2 of the monthly grid is type 3, month 2.
  // These are the lines typing would have made under station 0.
  EXPECT_TRUE(Lignes(0, 1, -23).empty());
  EXPECT_TRUE(Lignes(0, 3, 2).empty());
}

// The keys of the frequency grids, which cross from one grid to the other at their ends.
struct Touche_Frequence_Cas {
  std::string nom;
  std::int16_t grille;
  std::int32_t col;
  std::int16_t touche;
  std::int16_t grille_attendue;
  std::int32_t col_attendue;
};

class PagesToucheFrequenceTest : public PagesStationTest, public testing::WithParamInterface<Touche_Frequence_Cas> {};

// Checks focus, position and colour together, since a crossing has to move the keyboard to the
// other grid as well as the highlight.
TEST_P(PagesToucheFrequenceTest, MovesTheActiveCell) {
  const Touche_Frequence_Cas& cas = GetParam();
  La_Hague_Choisir();
  Page_Montrer(1);
  Grid& depart = Mistrel().vaSpread2(cas.grille);
  user::ClickCell(depart, cas.col, 1);
  // Read after the click and before the key, to show at the end that the key changed no text.
  const std::string texte = Cellule(depart, cas.col, 1);
  user::PressKey(depart, cas.touche);
  Grid& arrivee = Mistrel().vaSpread2(cas.grille_attendue);
  EXPECT_TRUE(arrivee.HasFocus());
  EXPECT_EQ(arrivee.ActiveCol(), cas.col_attendue);
  EXPECT_EQ(arrivee.ActiveRow(), 1);
  arrivee.Col(cas.col_attendue);
  arrivee.Row(1);
  // The colour is read from the cell chosen by the Col and Row calls just above, so those must
  // come first.
  EXPECT_EQ(arrivee.BackColor(), Detail_Edition);
  if (cas.grille_attendue != cas.grille) {
    // After a crossing, no cell of the grid that was left may keep the highlight, so its whole row
    // is checked.
    for (std::int32_t c = 1; c <= depart.MaxCols(); ++c) {
      depart.Col(c);
      depart.Row(1);
      EXPECT_EQ(depart.BackColor(), Detail_Blanc) << c;
    }
  }
  // The key moved the cell without typing into it.
  EXPECT_EQ(Cellule(depart, cas.col, 1), texte);
  EXPECT_FALSE(depart.EditMode());
}

// Seen together, the two grids form a ring: right from column 21 of the first goes to column 1 of
// the second, and right from column 23 of the second returns to column 1 of the first. Left goes
// the other way round.
INSTANTIATE_TEST_SUITE_P(
    Touches, PagesToucheFrequenceTest,
    testing::Values(Touche_Frequence_Cas{"EnterInTheLastColumnOfTheColdGrid", 0, 21, platform::ui::vbKeyReturn, 1, 1},
                    Touche_Frequence_Cas{"RightInTheLastColumnOfTheColdGrid", 0, 21, platform::ui::vbKeyRight, 1, 1},
                    Touche_Frequence_Cas{"EnterInTheLastColumnOfTheMildGrid", 1, 23, platform::ui::vbKeyReturn, 0, 1},
                    Touche_Frequence_Cas{"RightInTheLastColumnOfTheMildGrid", 1, 23, platform::ui::vbKeyRight, 0, 1},
                    Touche_Frequence_Cas{"LeftInTheFirstColumnOfTheColdGrid", 0, 1, platform::ui::vbKeyLeft, 1, 23},
                    Touche_Frequence_Cas{"LeftInTheFirstColumnOfTheMildGrid", 1, 1, platform::ui::vbKeyLeft, 0, 21},
                    Touche_Frequence_Cas{"EnterInsideAGrid", 0, 5, platform::ui::vbKeyReturn, 0, 6},
                    Touche_Frequence_Cas{"RightInsideAGrid", 1, 5, platform::ui::vbKeyRight, 1, 6},
                    Touche_Frequence_Cas{"LeftInsideAGrid", 1, 5, platform::ui::vbKeyLeft, 1, 4},
                    Touche_Frequence_Cas{"UpStays", 0, 7, platform::ui::vbKeyUp, 0, 7},
                    Touche_Frequence_Cas{"DownStays", 1, 7, platform::ui::vbKeyDown, 1, 7}),
    [](const testing::TestParamInfo<Touche_Frequence_Cas>& cas) { return cas.param.nom; });

// The keys of the monthly grid: Enter walks it row by row, arrows stay inside it.
struct Touche_Mensuelle_Cas {
  std::string nom;
  std::int32_t col, row;
  std::int16_t touche;
  std::int32_t col_attendue, row_attendue;
};

class PagesToucheMensuelleTest : public PagesStationTest, public testing::WithParamInterface<Touche_Mensuelle_Cas> {};

// Besides the position, checks the colours of a whole row: the active month is green except for
// its active cell, and the month that was left is white again.
TEST_P(PagesToucheMensuelleTest, MovesTheActiveCell) {
  const Touche_Mensuelle_Cas& cas = GetParam();
  La_Hague_Choisir();
  Page_Montrer(2);
  Grid& grille = *Mistrel().vaSpread3;
  user::ClickCell(grille, cas.col, cas.row);
  user::PressKey(grille, cas.touche);
  EXPECT_EQ(grille.ActiveCol(), cas.col_attendue);
  EXPECT_EQ(grille.ActiveRow(), cas.row_attendue);
  for (std::int32_t c = 1; c <= 3; ++c) {
    grille.Col(c);
    grille.Row(cas.row_attendue);
    // With Enter from column 3, row 1, the active cell is column 1, row 2: that one has the
    // editing colour, and columns 2 and 3 of row 2 are green.
    EXPECT_EQ(grille.BackColor(), c == cas.col_attendue ? Detail_Edition : Detail_Vert) << c;
    if (cas.row_attendue != cas.row) {
      // Only the row changes; the column chosen above still applies.
      grille.Row(cas.row);
      EXPECT_EQ(grille.BackColor(), Detail_Blanc) << c;
    }
  }
}

// Unlike the frequency grids this one has no wrap: at the last cell Enter stays put, and an arrow
// at an edge does nothing. Only Enter goes from the end of a row to the next.
INSTANTIATE_TEST_SUITE_P(
    Touches, PagesToucheMensuelleTest,
    testing::Values(Touche_Mensuelle_Cas{"EnterToTheNextSeries", 1, 5, platform::ui::vbKeyReturn, 2, 5},
                    Touche_Mensuelle_Cas{"EnterAtTheRowsEndToTheNextMonth", 3, 1, platform::ui::vbKeyReturn, 1, 2},
                    Touche_Mensuelle_Cas{"EnterInTheLastCellStays", 3, 12, platform::ui::vbKeyReturn, 3, 12},
                    Touche_Mensuelle_Cas{"UpInJanuaryStays", 2, 1, platform::ui::vbKeyUp, 2, 1},
                    Touche_Mensuelle_Cas{"UpToThePreviousMonth", 2, 6, platform::ui::vbKeyUp, 2, 5},
                    Touche_Mensuelle_Cas{"DownInDecemberStays", 2, 12, platform::ui::vbKeyDown, 2, 12},
                    Touche_Mensuelle_Cas{"DownToTheNextMonth", 2, 3, platform::ui::vbKeyDown, 2, 4},
                    Touche_Mensuelle_Cas{"LeftInTheFirstSeriesStays", 1, 4, platform::ui::vbKeyLeft, 1, 4},
                    Touche_Mensuelle_Cas{"RightInTheLastSeriesStays", 3, 4, platform::ui::vbKeyRight, 3, 4},
                    Touche_Mensuelle_Cas{"RightToTheNextSeries", 2, 4, platform::ui::vbKeyRight, 3, 4}),
    [](const testing::TestParamInfo<Touche_Mensuelle_Cas>& cas) { return cas.param.nom; });

// Each page filled passes the layout check.
class PagesDispositionTest : public PagesStationTest, public testing::WithParamInterface<std::int16_t> {};

TEST_P(PagesDispositionTest, PassesTheLayoutCheckFilled) {
  La_Hague_Choisir();
  Page_Montrer(GetParam());
  // The page number is part of the name given to the check, so the two pages do not share one.
  test_support::CheckWindow(*fenetre, "mistrel_pages_" + std::to_string(GetParam()), kPages);
}

INSTANTIATE_TEST_SUITE_P(Pages, PagesDispositionTest, testing::Values(std::int16_t{1}, std::int16_t{2}),
                         [](const testing::TestParamInfo<std::int16_t>& cas) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must differ within the suite.
                           return cas.param == 1 ? std::string("Frequence") : std::string("DonneeMensuelle");
                         });

}  // namespace

// A text that is no number, typed in a cell and left with Enter, is refused with the record
// sheet's box; the cell shows the stored value again and the saved catalogue still holds it.
struct Refus_Cas {
  std::string nom;
  // The tab to click, which also decides the grid: FREQUENCE means the frequency grids, and any
  // other value the monthly one.
  std::string onglet;
  std::int16_t grille;  // frequency grid, unused on the monthly page
  std::int32_t col, row;
  std::int16_t type, colonne;
  std::string tape;
  std::string boite;
};

class PagesRefusTest : public PagesStationTest, public testing::WithParamInterface<Refus_Cas> {
 protected:
  Grid& Grille() {
    return GetParam().onglet == "FREQUENCE" ? Mistrel().vaSpread2(GetParam().grille) : *Mistrel().vaSpread3;
  }
};

const char* const kPasUnNombre = "La valeur saisie n'est pas un nombre.";

// The page is reached by its tab here instead of through Page_Montrer, so the refusal is tried
// along the path a person takes.
TEST_P(PagesRefusTest, ACellRefusesWhatANumberFieldRefuses) {
  const Refus_Cas& cas = GetParam();
  La_Hague_Choisir();
  Onglet_Cliquer(cas.onglet);
  const std::string montre = Cellule(Grille(), cas.col, cas.row);
  const std::vector<Ligne_Lue> avant = Lignes(kLa_Hague, cas.type, cas.colonne);
  // One stored line is required, because its value is what must survive both on the screen and in
  // the file.
  ASSERT_EQ(avant.size(), 1U);
  // The box has to be announced before the typing, since Enter is what brings it up.
  boxes.ExpectBox(cas.boite);
  Saisir(Grille(), cas.col, cas.row, cas.tape);
  boxes.VerifyAndClear();
  EXPECT_EQ(Cellule(Grille(), cas.col, cas.row), montre);
  // A refused entry must not even mark the catalogue as changed.
  EXPECT_FALSE(Magasin().Fichier_modifie());
  test_support::CheckWindow(*fenetre, "pages_refus_" + cas.nom, kPages);

  std::string fichier = Magasin().fichier_stockage();
  ASSERT_TRUE(Magasin().Fichier_base_enregistre(fichier));
  // A second store opens the saved file, so the value is read back from disk and not from the
  // first store's memory.
  CLS_Bib_ouverture relu(Dialecte_Mistrel());
  ASSERT_TRUE(relu.Fichier_base_ouvre(fichier, Magasin().Code_bibliotheqUE(), false));
  std::vector<double> relues;
  for (const Ligne_detail_station& ligne : Lignes_Station(relu, kLa_Hague, cas.type)) {
    if (ligne.colonne == cas.colonne) relues.push_back(ligne.donnee.NumberValue());
  }
  // Comparing whole lists also catches a line that was lost or doubled, not only a wrong value.
  EXPECT_EQ(relues, std::vector<double>{avant[0].donnee});
}

// The two boxes mark two limits. 1e309 is past the largest double, about 1.8e308, and is refused
// as no number. 1e39 is a valid double but past the largest single, about 3.4e38, and 1e30 fits a
// single's range yet is refused with the same limits box.
INSTANTIATE_TEST_SUITE_P(
    Textes, PagesRefusTest,
    testing::Values(Refus_Cas{"MayInsolationLetters", "DM", 0, 1, 5, 2, 5, "abc", kPasUnNombre},
                    Refus_Cas{"MayInsolationLetterO", "DM", 0, 1, 5, 2, 5, "1O4,3", kPasUnNombre},
                    Refus_Cas{"MayInsolationTwoPoints", "DM", 0, 1, 5, 2, 5, "12.5.3", kPasUnNombre},
                    Refus_Cas{"MayInsolationBeyondADouble", "DM", 0, 1, 5, 2, 5, "1e309", kPasUnNombre},
                    Refus_Cas{"MayInsolationBeyondASingle", "DM", 0, 1, 5, 2, 5, "1e39",
                              "La valeur saisie sort des limites de la propriété."},
                    Refus_Cas{"MayInsolationBeyondWhatASingleKeepsWhole", "DM", 0, 1, 5, 2, 5, "1e30",
                              "La valeur saisie sort des limites de la propriété."},
                    Refus_Cas{"FrequencyMinus5Letters", "FREQUENCE", 0, 21, 1, 1, -5, "abc", kPasUnNombre}),
    [](const testing::TestParamInfo<Refus_Cas>& cas) { return cas.param.nom; });
