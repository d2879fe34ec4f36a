// Pages composed from a job, looked at as drawings: where lines, tables, breaks, sections
// and drawings land, without any window.

#include "platform/print/measure.h"
#include "spooler/composition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

namespace print = platform::print;
using spooler::Enregistrements;

// Must stay equal to the four margins set in Travail, because the expected places below are
// computed from it.
constexpr double kMarge = 1000;
const print::PageSize kA4;

// Builds a record with the fields most tests need and size 10. The meaning of `texte`, `x` and `y`
// depends on the nature: for a text line, `x` is an offset from the left margin and `y` its line
// number.
Enregistrement_Impression E(std::int16_t nature, std::int16_t sous_nature, const std::string& texte = "",
                            std::int32_t x = 0, std::int32_t y = 0) {
  Enregistrement_Impression e;
  e.Nature = nature;
  e.Sous_Nature = sous_nature;
  e.Texte = texte;
  e.X = x;
  e.Y = y;
  e.Taille = 10;
  return e;
}

// Wraps body records into a job with equal margins and a one-line header and footer. These two
// texts are drawn on each page as well, so tests that count or compare texts must allow for them.
spooler::Travail_Impression Travail(Enregistrements document) {
  spooler::Travail_Impression travail;
  travail.marges = {1000, 1000, 1000, 1000};
  travail.haut_de_page = {E(Nature_Ligne, 0, "Haut de page")};
  travail.bas_de_page = {E(Nature_Ligne, 0, "Bas de page")};
  travail.document = std::move(document);
  return travail;
}

// Copies the texts in the order they were drawn, which the whole-cell and page-by-page tests rely
// on.
std::vector<print::Text> Textes(const print::Page& page) {
  std::vector<print::Text> textes;
  for (const print::Drawing& d : page.drawings) {
    if (const auto* t = std::get_if<print::Text>(&d)) textes.push_back(*t);
  }
  return textes;
}

std::vector<print::Line> Traits(const print::Page& page) {
  std::vector<print::Line> traits;
  for (const print::Drawing& d : page.drawings) {
    if (const auto* l = std::get_if<print::Line>(&d)) traits.push_back(*l);
  }
  return traits;
}

// The text drawn with that string, on any page; the test fails when there is none.
print::Text Texte(const std::vector<print::Page>& pages, const std::string& texte, std::size_t* page = nullptr) {
  // Pages are searched in order and the first match wins, so a text repeated on several pages,
  // such as a header, is found on the earliest one.
  for (std::size_t p = 0; p < pages.size(); ++p) {
    for (const print::Text& t : Textes(pages[p])) {
      if (t.text == texte) {
        if (page != nullptr) *page = p;
        return t;
      }
    }
  }
  // The test is marked as failed but goes on with an empty text, and `page` keeps the value the
  // caller gave it.
  ADD_FAILURE() << "\"" << texte << "\" is drawn nowhere";
  return {};
}

// Records 0 and 1 share line number 0 and so the same top, at 1000 and 1000 + 3000 from the page's
// edge. Mode 2 centres over the width between the margins and Mode 6 aligns to the right. The
// trailing blank of "Code " is not drawn.
TEST(Composition, ALineOfTheSameNumberSharesTheLineAndTheNextOneGoesBelow) {
  Enregistrement_Impression centre = E(Nature_Ligne, 0, "Titre", 0, 2);
  centre.Mode = 2;
  Enregistrement_Impression droite = E(Nature_Ligne, 0, "Page", 500, 3);
  droite.Mode = 6;
  const auto pages = spooler::Pages_Composer(
      Travail({E(Nature_Ligne, 0, "Code ", 0, 0), E(Nature_Ligne, 0, ": 29", 3000, 0),
               E(Nature_Ligne, 0, "Nom ", 0, 1), centre, droite}),
      kA4);
  ASSERT_EQ(pages.size(), 1u);
  const print::Text code = Texte(pages, "Code");
  const print::Text valeur = Texte(pages, ": 29");
  const print::Text nom = Texte(pages, "Nom");
  EXPECT_EQ(valeur.box.top, code.box.top);
  EXPECT_EQ(code.box.left, kMarge);
  EXPECT_EQ(valeur.box.left, kMarge + 3000);
  EXPECT_DOUBLE_EQ(nom.box.top, code.box.top + print::LineHeight(print::Font{"", 10}));
  EXPECT_GT(code.box.top, Texte(pages, "Haut de page").box.top) << "the body starts below the page's header";
  EXPECT_EQ(Texte(pages, "Titre").alignment, print::Alignment::kCentre);
  EXPECT_EQ(Texte(pages, "Titre").box.width, kA4.width - 2 * kMarge);
  EXPECT_EQ(Texte(pages, "Page").alignment, print::Alignment::kRight);
}

TEST(Composition, ATextTooLongForTheLineGoesOnAtTheNextLines) {
  std::string long_texte;
  // One text of sixty words, far wider than a line. Its drawn lines each begin with a whole word,
  // which is how they are recognised below.
  for (int k = 0; k < 60; ++k) long_texte += "département ";
  const auto pages = spooler::Pages_Composer(Travail({E(Nature_Ligne, 0, long_texte), E(Nature_Ligne, 0, "Fin", 0, 1)}),
                                             kA4);
  std::size_t mots = 0;
  double bas = 0;
  for (const print::Text& t : Textes(pages[0])) {
    if (t.text.starts_with("département")) {
      EXPECT_LE(print::TextWidth(t.font, t.text), kA4.width - 2 * kMarge);
      // A line of n words holds n - 1 spaces once its trailing blank is gone, so adding 1 per line
      // brings the total back to 60.
      mots += static_cast<std::size_t>(std::count(t.text.begin(), t.text.end(), ' ')) + 1;
      bas = std::max(bas, t.box.top + t.box.height);
    }
  }
  EXPECT_EQ(mots, 60u) << "no word lost";
  // "Fin" has the next line number, but must start below the last wrapped line and not one line
  // height under the first.
  EXPECT_GE(Texte(pages, "Fin").box.top, bas);
}

// `saut` is the break record under test; `page_apres` counts pages from 0, so 0 means that the
// break started no page.
struct Cas_Saut {
  std::string nom;
  Enregistrement_Impression saut;
  std::size_t page_apres;  // page of the line after the break
};

class BreakTest : public ::testing::TestWithParam<Cas_Saut> {};

// Forty lines fill most of a page; the break comes after them.
TEST_P(BreakTest, StartsANewPageOnlyWhenItSaysSo) {
  Enregistrements document;
  for (int k = 0; k < 40; ++k) document.push_back(E(Nature_Ligne, 0, "Ligne " + std::to_string(k), 0, k));
  document.push_back(GetParam().saut);
  document.push_back(E(Nature_Ligne, 0, "Après", 0, 41));
  const auto pages = spooler::Pages_Composer(Travail(document), kA4);
  // No page has this index, so it cannot pass for a result if the text is not found.
  std::size_t page = 99;
  Texte(pages, "Après", &page);
  EXPECT_EQ(page, GetParam().page_apres);
  for (const print::Page& p : pages) {
    const auto textes = Textes(p);
    // Header and footer are drawn exactly once on each page, including the one that the break
    // opens.
    EXPECT_EQ(std::count_if(textes.begin(), textes.end(), [](const print::Text& t) { return t.text == "Haut de page"; }), 1);
    EXPECT_EQ(std::count_if(textes.begin(), textes.end(), [](const print::Text& t) { return t.text == "Bas de page"; }), 1);
  }
}

// A break of Sous_Nature 0 takes effect through Attributs: 1 starts a page, 0 leaves the text on
// the current one.
Enregistrement_Impression Saut_Page(std::int16_t drapeau) {
  Enregistrement_Impression e = E(Nature_Saut, 0);
  e.Attributs = drapeau;
  return e;
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, BreakTest,
    ::testing::Values(Cas_Saut{"ConditionalWithRoomLeft", E(Nature_Saut, 2, "500"), 0},
                      Cas_Saut{"ConditionalWithoutRoomLeft", E(Nature_Saut, 2, "9000"), 1},
                      Cas_Saut{"PageBreakWithItsFlag", Saut_Page(1), 1},
                      Cas_Saut{"PageBreakWithoutItsFlag", Saut_Page(0), 0},
                      Cas_Saut{"LineSkipPastTheFoot", E(Nature_Saut, 1, "", 9000), 1}),
    [](const ::testing::TestParamInfo<Cas_Saut>& cas) { return cas.param.nom; });

// The break comes while the page has no body text yet, so it is already satisfied. A job with an
// empty body still gives one page, which carries the header and footer.
TEST(Composition, APageBreakOnAFreshPageLeavesNoBlankPage) {
  EXPECT_EQ(spooler::Pages_Composer(Travail({Saut_Page(1), E(Nature_Ligne, 0, "Ain")}), kA4).size(), 1u);
  EXPECT_EQ(spooler::Pages_Composer(Travail({}), kA4).size(), 1u);
}

// A table header, one title row (unless `titres` is false) and `rangees` data rows of two
// columns.
Enregistrements Tableau(std::int32_t largeur1, std::int32_t largeur2, int rangees, std::int16_t mode_entete,
                        std::int16_t attributs_entete, std::int16_t remplissage, bool titres = true) {
  Enregistrement_Impression entete = E(Nature_Titre, 0);
  entete.Mode = mode_entete;
  entete.Attributs = attributs_entete;
  Enregistrements t = {entete};
  // For titles, Sous_Nature is the column number counted from 1 and X the column's width. They
  // share line number 5, and the data rows follow from 6.
  if (titres) t.insert(t.end(), {E(Nature_Titre, 1, "Numéro", largeur1, 5), E(Nature_Titre, 2, "Nom", largeur2, 5)});
  for (int r = 0; r < rangees; ++r) {
    for (std::int16_t c = 1; c <= 2; ++c) {
      Enregistrement_Impression cellule = E(Nature_Donnee, c, (c == 1 ? "N" : "D") + std::to_string(r), 100, 6 + r);
      cellule.Remplissage = remplissage;
      t.push_back(cellule);
    }
  }
  return t;
}

TEST(Tables, ColumnsTakeTheTitlesWidthsAndAHeaderInMode2CentresTheTable) {
  const auto pages = spooler::Pages_Composer(Travail(Tableau(2000, 3000, 1, 2, 0, 0)), kA4);
  // The two columns take 2000 + 3000 = 5000, and what is left between the margins is shared
  // equally on both sides. The 60 added below is the inner margin of a title, whose X is already
  // used for the width.
  const double gauche = kMarge + (kA4.width - 2 * kMarge - 5000) / 2;
  EXPECT_DOUBLE_EQ(Texte(pages, "Numéro").box.left, gauche + 60);
  EXPECT_DOUBLE_EQ(Texte(pages, "Nom").box.left, gauche + 2000 + 60);
  EXPECT_DOUBLE_EQ(Texte(pages, "D0").box.left, gauche + 2000 + 100) << "a data cell's X is its inner margin";
  EXPECT_GT(Texte(pages, "N0").box.top, Texte(pages, "Numéro").box.top);
}

// The first title asks for 300, less than its word needs. The column grows to the word's width
// plus an inner margin of 60 on each side, and the second column moves right by as much.
TEST(Tables, ColumnsNarrowerThanATitlesWordAreWidenedToIt) {
  const auto pages = spooler::Pages_Composer(Travail(Tableau(300, 3000, 1, 0, 0, 0)), kA4);
  const print::Text numero = Texte(pages, "Numéro");
  EXPECT_DOUBLE_EQ(Texte(pages, "Nom").box.left,
                   kMarge + print::TextWidth(numero.font, "Numéro") + 2 * 60 + 60);
  EXPECT_GE(numero.box.width, print::TextWidth(numero.font, "Numéro"));
}

// The columns ask for 16000 in all, more than the page has between its margins. Both shrink in the
// same proportion, so two equal columns end up with half of that width each.
TEST(Tables, WiderThanTheMarginsAreNarrowedToThem) {
  const auto pages = spooler::Pages_Composer(Travail(Tableau(8000, 8000, 1, 0, 0, 0)), kA4);
  EXPECT_DOUBLE_EQ(Texte(pages, "Numéro").box.left, kMarge + 60);
  EXPECT_DOUBLE_EQ(Texte(pages, "Nom").box.left, kMarge + (kA4.width - 2 * kMarge) / 2 + 60);
}

struct Cas_Traits {
  std::string nom;
  std::int16_t attributs_entete;
  std::int16_t remplissage;
  std::size_t traits_par_cellule;
};

// The table has no titles, so the two cells of its one data row are what draws rules. Each cell
// draws its own sides, so the edge they share counts twice.
class CellRulesTest : public ::testing::TestWithParam<Cas_Traits> {};

TEST_P(CellRulesTest, FollowTheCellsFillBitsOrTheFramedHeader) {
  const auto pages = spooler::Pages_Composer(
      Travail(Tableau(2000, 3000, 1, 0, GetParam().attributs_entete, GetParam().remplissage, false)), kA4);
  EXPECT_EQ(Traits(pages[0]).size(), 2 * GetParam().traits_par_cellule);
}

// Bit 1 draws the rule above and bit 2 both sides, so 3 gives three rules and 7 adds the one
// below. A header with Attributs 999 frames its cells on four sides although their own fill is 0.
INSTANTIATE_TEST_SUITE_P(Rules, CellRulesTest,
                         ::testing::Values(Cas_Traits{"None", 0, 0, 0}, Cas_Traits{"Above", 0, 1, 1},
                                           Cas_Traits{"Sides", 0, 2, 2}, Cas_Traits{"AboveAndSides", 0, 3, 3},
                                           Cas_Traits{"AllFour", 0, 7, 4}, Cas_Traits{"FramedHeader", 999, 0, 4}),
                         [](const ::testing::TestParamInfo<Cas_Traits>& cas) { return cas.param.nom; });

TEST(Tables, CarriedOntoANewPageRepeatTheirTitlesThere) {
  // 120 rows do not fit on one page, which the next check confirms.
  const auto pages = spooler::Pages_Composer(Travail(Tableau(2000, 3000, 120, 0, 0, 3)), kA4);
  ASSERT_GE(pages.size(), 2u);
  std::size_t page = 0;
  Texte(pages, "N119", &page);
  EXPECT_EQ(page, pages.size() - 1);
  for (const print::Page& p : pages) {
    const auto textes = Textes(p);
    const auto titre = std::find_if(textes.begin(), textes.end(), [](const print::Text& t) { return t.text == "Numéro"; });
    ASSERT_NE(titre, textes.end());
    // The first data cell is an "N" followed by a digit, which tells "N0" from "Numéro" and "Nom".
    // The cast keeps isdigit defined for the bytes of accented letters, which are negative where
    // char is signed.
    const auto premiere = std::find_if(textes.begin(), textes.end(),
                                       [](const print::Text& t) { return t.text.size() > 1 && t.text[0] == 'N' && std::isdigit(static_cast<unsigned char>(t.text[1])); });
    ASSERT_NE(premiere, textes.end());
    EXPECT_LT(titre->box.top, premiere->box.top);
    // The first row of a continued table must also end above the bottom margin, not merely follow
    // its title.
    EXPECT_LE(premiere->box.top + premiere->box.height, kA4.height - kMarge);
  }
}

// A cell as the print document writes it: its column, its text, and for a title of the first
// row the width of its column, for a data cell its inner margin (0 for none).
struct Cellule_Ecrite {
  std::int16_t colonne;
  std::string texte;
  std::int32_t x = 0;
};
using Rangee_Ecrite = std::vector<Cellule_Ecrite>;

// Writes the header, the title rows and then the data rows. One line counter runs through both
// groups, so each row has its own number and titles come before data; two rows with the same
// number would share a line.
Enregistrements Tableau_Ecrit(const std::vector<Rangee_Ecrite>& titres, const std::vector<Rangee_Ecrite>& donnees) {
  Enregistrements t = {E(Nature_Titre, 0)};
  std::int32_t y = 5;
  // The pairs hold pointers, so the two lists of rows are walked in turn without being copied.
  for (const auto& [rangees, nature] : {std::pair{&titres, Nature_Titre}, std::pair{&donnees, Nature_Donnee}}) {
    for (const Rangee_Ecrite& rangee : *rangees) {
      for (const Cellule_Ecrite& c : rangee) {
        Enregistrement_Impression cellule = E(nature, c.colonne, c.texte, c.x, y);
        cellule.Taille = 9;
        cellule.Attributs = nature == Nature_Titre ? 1 : 0;
        cellule.Mode = 2;
        t.push_back(cellule);
      }
      ++y;
    }
  }
  return t;
}

// The columns from `premiere`, each written with no width and no text, as the print
// document fills the columns a row leaves out.
Rangee_Ecrite Colonnes_Vides(std::int16_t premiere, std::int16_t derniere) {
  // Both bounds are included, and each cell's X keeps its default of 0, which gives the column no
  // width.
  Rangee_Ecrite vides;
  for (std::int16_t c = premiere; c <= derniere; ++c) vides.push_back({c, ""});
  return vides;
}

// `debut` is taken by value, so the caller's row is unchanged and calls can be nested to build a
// row from left to right.
Rangee_Ecrite Avec(Rangee_Ecrite debut, const Rangee_Ecrite& suite) {
  debut.insert(debut.end(), suite.begin(), suite.end());
  return debut;
}

// The values "<de>,5" to "<a>,5" from column `premiere` on, each with that X.
Rangee_Ecrite Valeurs(std::int16_t premiere, int de, int a, std::int32_t largeur) {
  Rangee_Ecrite rangee;
  // Valeurs(13, -7, 5, 550) gives "-7,5" in column 13 up to "5,5" in column 25: thirteen cells,
  // both ends included. The X serves as the width in a title row and as the inner margin in a data
  // row.
  for (int t = de; t <= a; ++t) rangee.push_back({static_cast<std::int16_t>(premiere + t - de), std::to_string(t) + ",5", largeur});
  return rangee;
}

struct Cas_Cellules {
  std::string nom;
  std::vector<Rangee_Ecrite> titres;
  std::vector<Rangee_Ecrite> donnees;
};

class WholeCellsTest : public ::testing::TestWithParam<Cas_Cellules> {};

// The table's texts are drawn in their order with no word lost or cut, each line in a box as
// wide as it, inside the margins, and no two cells of a row share any width.
TEST_P(WholeCellsTest, EveryTextPrintsWholeInsideItsOwnCell) {
  const Cas_Cellules& cas = GetParam();
  const auto pages = spooler::Pages_Composer(Travail(Tableau_Ecrit(cas.titres, cas.donnees)), kA4);
  ASSERT_EQ(pages.size(), 1u);
  std::string ecrit;
  for (const auto* rangees : {&cas.titres, &cas.donnees}) {
    for (const Rangee_Ecrite& rangee : *rangees) {
      for (const Cellule_Ecrite& c : rangee) {
        // Each text is preceded by one space, and drawn lines are joined in the same way below.
        // "Temp. ext" split into two lines therefore still compares equal, while a lost, cut or
        // reordered word does not.
        if (!c.texte.empty()) ecrit += " " + c.texte;
      }
    }
  }
  std::vector<print::Text> cellules;
  std::string dessine;
  for (const print::Text& t : Textes(pages[0])) {
    // The page's header and footer are no part of the table and would upset the comparison.
    if (t.text == "Haut de page" || t.text == "Bas de page") continue;
    SCOPED_TRACE(t.text);
    // Measured in the font actually drawn, so a table whose text was made smaller to fit passes as
    // well.
    EXPECT_LE(print::TextWidth(t.font, t.text), t.box.width);
    EXPECT_GE(t.box.left, kMarge);
    EXPECT_LE(t.box.left + t.box.width, kA4.width - kMarge);
    cellules.push_back(t);
    dessine += " " + t.text;
  }
  EXPECT_EQ(dessine, ecrit);
  for (const print::Text& a : cellules) {
    for (const print::Text& b : cellules) {
      // Each pair on the same top is judged once, from the text on the left. Two texts with the
      // same left edge are not skipped, so overlapping boxes fail there too.
      if (&a == &b || a.box.top != b.box.top || a.box.left > b.box.left) continue;
      EXPECT_LE(a.box.left + a.box.width, b.box.left) << "\"" << a.text << "\" runs into \"" << b.text << "\"";
    }
  }
}

// The first case has codes in a column of only 500. The second leaves columns 2 to 12 empty
// between the first and thirteen values. The third asks for 1150 + 22 x 550 = 13250 and must still
// end inside the margins.
INSTANTIATE_TEST_SUITE_P(
    Tables, WholeCellsTest,
    ::testing::Values(
        Cas_Cellules{"CodesWiderThanTheirColumn",
                     {{{1, "Code", 500}, {2, "Désignation", 3000}}},
                     {{{1, "ZE02501", 100}, {2, "Zéphyr mural 2.5 kW", 100}},
                      {{1, "ZE025001", 100}, {2, "Zéphyr mural 3.5 kW", 100}}}},
        Cas_Cellules{"ColumnsThatNoCellWritesIn",
                     {Avec(Avec({{1, "Temp. ext", 1150}}, Colonnes_Vides(2, 12)), Valeurs(13, -7, 5, 550))},
                     {Avec(Avec({{1, "Nb jour"}}, Colonnes_Vides(2, 12)), Valeurs(13, 10, 22, 0))}},
        Cas_Cellules{"MoreColumnsThanThePageHoldsAtTheirSize",
                     {Avec({{1, "Temp. ext", 1150}}, Valeurs(2, -25, -4, 550))},
                     {Avec({{1, "Nb jour"}}, Valeurs(2, 100, 121, 0))}}),
    [](const ::testing::TestParamInfo<Cas_Cellules>& cas) { return cas.param.nom; });

// Columns that no title gives a width and no cell writes in take no room: the values follow
// the first column.
TEST(Tables, ColumnsThatNoCellWritesInTakeNoRoom) {
  const auto pages = spooler::Pages_Composer(
      Travail(Tableau_Ecrit({Avec(Avec({{1, "Temp. ext", 1150}}, Colonnes_Vides(2, 12)), Valeurs(13, -7, 5, 550))},
                            {Avec(Avec({{1, "Nb jour"}}, Colonnes_Vides(2, 12)), Valeurs(13, 10, 22, 0))})),
      kA4);
  // Subtracting two places cancels the inner margin, which leaves pure column widths. Column 13
  // starts 1150 after column 1, the width of that column alone, and column 25 lies twelve widths
  // of 550 further.
  EXPECT_DOUBLE_EQ(Texte(pages, "-7,5").box.left - Texte(pages, "Temp. ext").box.left, 1150);
  EXPECT_DOUBLE_EQ(Texte(pages, "5,5").box.left - Texte(pages, "-7,5").box.left, 12 * 550);
}

// A pie slice as the print document writes it: centre, radius, end angle in `Police`,
// start angle in `Valeur2`, both negative.
Enregistrement_Impression Secteur(float debut, const std::string& fin) {
  // The text "1000" is the radius and X and Y are the centre, measured from the margins. Valeur1
  // is the fill colour.
  Enregistrement_Impression e = E(Nature_Dessin, 4, "1000", 3000, 3000);
  e.Police = fin;
  e.Valeur2 = debut;
  e.Valeur1 = 65535;
  return e;
}

// Ten out of forty is a quarter turn. A start of -6.28 counts as 0 while an end of -6.28 counts as
// a full turn, so the slices run from 0 to a quarter, then over the remaining three quarters.
TEST(Drawings, PieSlicesOfTenAndThirtyCoverAQuarterThenTheRest) {
  const auto pages = spooler::Pages_Composer(Travail({Secteur(-6.28f, "-1.57"), Secteur(-1.57f, "-6.28")}), kA4);
  std::vector<print::Shape> secteurs;
  for (const print::Drawing& d : pages[0].drawings) {
    if (const auto* s = std::get_if<print::Shape>(&d)) secteurs.push_back(*s);
  }
  ASSERT_EQ(secteurs.size(), 2u);
  EXPECT_EQ(secteurs[0].kind, print::Shape::Kind::kPie);
  EXPECT_DOUBLE_EQ(secteurs[0].start_angle, 0);
  // The angles are written with two decimals, so 6.28 falls about 0.003 short of a full turn; the
  // tolerance of 0.01 absorbs that.
  EXPECT_NEAR(secteurs[0].span_angle, std::numbers::pi / 2, 0.01);
  EXPECT_NEAR(secteurs[1].start_angle, std::numbers::pi / 2, 0.01);
  EXPECT_NEAR(secteurs[1].span_angle, 3 * std::numbers::pi / 2, 0.01);
  // The box starts one radius left of the centre: 1000 + 3000 - 1000 = 3000.
  EXPECT_DOUBLE_EQ(secteurs[0].box.left, kMarge + 3000 - 1000);
  EXPECT_EQ(secteurs[0].fill_colour, 65535);
}

// Records no caller writes, as a damaged or hostile job may hold them.
TEST(Composition, OfOutlandishRecordsGivesFinitePlacesOnly) {
  Enregistrement_Impression nan = E(Nature_Ligne, 0, "Taille", std::numeric_limits<std::int32_t>::max(), 1);
  nan.Taille = std::numeric_limits<float>::quiet_NaN();
  Enregistrement_Impression cellule = E(Nature_Donnee, 32767, "Loin", std::numeric_limits<std::int32_t>::min(), 2);
  Enregistrement_Impression cercle = E(Nature_Dessin, 4, "1e300", std::numeric_limits<std::int32_t>::min(), 0);
  cercle.Valeur1 = std::numeric_limits<float>::infinity();
  cercle.Taille = -1;
  Enregistrement_Impression secteur = Secteur(std::numeric_limits<float>::quiet_NaN(), "nan");
  // Together the records try extreme offsets, NaN and infinite values, a column far too high and
  // one below 1, numbers in text too large for a double, and a skip that goes upwards.
  spooler::Travail_Impression travail = Travail({nan, cellule, E(Nature_Donnee, -3, "Négative"), cercle, secteur,
                                                 E(Nature_Saut, 2, "1e400"), E(Nature_Saut, 1, "", -5000)});
  // A negative left margin and one wider than the page leave no sensible width to compose in, yet
  // at least one page must come out.
  travail.marges = {-100, 90000, 0, 0};
  const auto pages = spooler::Pages_Composer(travail, kA4);
  ASSERT_FALSE(pages.empty());
  for (const print::Page& p : pages) {
    for (const print::Drawing& d : p.drawings) {
      std::visit(
          [](const auto& dessin) {
            using T = std::decay_t<decltype(dessin)>;
            // A line has end points instead of a box, so the branch is chosen at compile time for
            // each kind of drawing. Summing is enough: a NaN or infinite term makes the whole sum
            // NaN or infinite.
            if constexpr (std::is_same_v<T, print::Line>) {
              EXPECT_TRUE(std::isfinite(dessin.x1 + dessin.y1 + dessin.x2 + dessin.y2 + dessin.width));
            } else {
              EXPECT_TRUE(std::isfinite(dessin.box.left + dessin.box.top + dessin.box.width + dessin.box.height));
            }
          },
          d);
    }
  }
  EXPECT_EQ(Texte(pages, "Taille").font.points, 10) << "a size that is no number takes the default";
}

}  // namespace

namespace {

// Reduces a page to its texts in drawing order, which compares what two pages say but not where
// they say it.
std::vector<std::string> Ecrits(const print::Page& page) {
  std::vector<std::string> ecrits;
  for (const print::Text& t : Textes(page)) ecrits.push_back(t.text);
  return ecrits;
}

// A long table is made a page at a time, its progress rising, into the pages that the whole
// job makes at once.
TEST(Composition, ALongTableIsMadeAPageAtATimeIntoTheSamePages) {
  const spooler::Travail_Impression travail = Travail(Tableau(2000, 3000, 3000, 0, 0, 0));
  const std::vector<print::Page> entieres = spooler::Pages_Composer(travail, kA4);
  // More than twenty pages are needed for the progress check below: the first page must account
  // for less than a tenth of the job.
  ASSERT_GT(entieres.size(), 20u);
  spooler::Composition composition(travail, kA4);
  // Building the composition makes no page; each successful MakeMore adds one.
  EXPECT_EQ(composition.Made(), 0u);
  ASSERT_TRUE(composition.MakeMore());
  EXPECT_EQ(composition.Made(), 1u);
  EXPECT_GT(composition.Progress(), 0.0);
  EXPECT_LT(composition.Progress(), 0.1);
  double avant = composition.Progress();
  while (composition.MakeMore()) {
    // Progress may stand still from one page to the next but must not fall back.
    EXPECT_GE(composition.Progress(), avant);
    avant = composition.Progress();
  }
  // MakeMore has returned false by now, so the job is finished and progress must be exactly 1, not
  // merely close to it.
  EXPECT_EQ(composition.Progress(), 1.0);
  ASSERT_EQ(composition.Made(), entieres.size());
  for (std::size_t p = 0; p < entieres.size(); ++p) {
    // Pages made earlier stay readable through At after the last one is done.
    EXPECT_EQ(Ecrits(composition.At(p)), Ecrits(entieres[p])) << "page " << p + 1;
  }
}

}  // namespace
