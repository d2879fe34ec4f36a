// Drawing records and the charts built on them.

#include "impression_essai.h"

#include <gtest/gtest.h>

namespace {

using impression_essai::ImpressionTest;

// Starts each test with an open document, so the records it reads back come from its own drawing
// calls.
class Drawings : public ImpressionTest {
 protected:
  Drawings() {
    Ecrire_Standard();
    EXPECT_TRUE(document.Document_Debut(""));
  }
  CLS_Imprime document;
};

TEST_F(Drawings, ALineAfterATextZoneKeepsTheZoneAttributesAndValues) {
  // The last two arguments, 42 and 17, return below in the record of the line, which doesn't set
  // these values itself and keeps those of the zone before it.
  document.Zone_texte("z", 2000, 0, 10, 20, 1, 1, 1, 0, "", 0, 0, 42, 17);
  document.Dessin_trait(100, 200, 3000, 4000, 255);
  const auto lu = Donnees(document).back();
  EXPECT_EQ(lu.nature, Nature_Dessin);
  EXPECT_EQ(lu.sous_nature, 1);
  EXPECT_EQ(lu.x, 100);
  EXPECT_EQ(lu.y, 200);
  // A line has no text or font, so these two fields carry its end point, x in texte and y in
  // police.
  EXPECT_EQ(lu.texte, "3000");
  EXPECT_EQ(lu.police, "4000");
  EXPECT_EQ(lu.mode, 13);
  EXPECT_EQ(lu.remplissage, 0);
  EXPECT_FLOAT_EQ(lu.taille, 1);
  EXPECT_EQ(lu.couleur, 255);
  EXPECT_EQ(lu.attributs, 1);
  EXPECT_FLOAT_EQ(lu.valeur1, 42);
  EXPECT_FLOAT_EQ(lu.valeur2, 17);
}

TEST_F(Drawings, ARectangleOfAnOpenTableComesAfterItsRowsACircleBefore) {
  document.Tableau_Creation(16, 1);
  document.Tableau_Donnee(1, 1, "cellule", 32);
  document.Dessin_cercle(1000, 1000, 500, 2, 0, "", 0, 16777215, 1);
  document.Dessin_rectangle(1, 2, 3, 4, 5, 6.0F, 7);
  const auto lus = Donnees(document);
  // The circle is recorded at once and comes first, although the table was opened before it. The
  // rectangle is held back until the rows are out and so comes last.
  ASSERT_EQ(lus.size(), 4U);
  EXPECT_EQ(lus[0].sous_nature, 4);
  EXPECT_EQ(lus[0].texte, "500");
  EXPECT_EQ(lus[0].police, "");
  EXPECT_EQ(lus[0].remplissage, 1);
  EXPECT_FLOAT_EQ(lus[0].taille, 2);
  EXPECT_EQ(lus[0].couleur, 0);
  // A float holds whole numbers exactly up to two to the 24, so this colour value, one less,
  // survives the trip through valeur1.
  EXPECT_FLOAT_EQ(lus[0].valeur1, 16777215.0F);
  EXPECT_EQ(lus[2].texte, "cellule");
  EXPECT_EQ(lus[3].sous_nature, 3);
  EXPECT_EQ(lus[3].attributs, 0);
  EXPECT_EQ(lus[3].remplissage, 7);
  EXPECT_FLOAT_EQ(lus[3].valeur1, 6);
  EXPECT_EQ(lus[3].y, 2);
}

TEST_F(Drawings, ACircleOffThePageIsDroppedSilentlyOnePastTheCornerShowsBothBoxes) {
  document.Dessin_cercle(-300, 1000, 500, 1, 0, "", 0, 0, 0);
  EXPECT_TRUE(Donnees(document).empty());
  // Both boxes are announced before the calls that show them, with the same text twice.
  boxes.ExpectBox("Err : CLS_bib_ouverture / DEssin_cercle / arc de cercle 1");
  boxes.ExpectBox("Err : CLS_bib_ouverture / DEssin_cercle / arc de cercle 1");
  document.Dessin_cercle(100.5F, 101.5F, 0.5F, 1, 0, "", 0, 0, 0);
  document.Dessin_cercle(-100, -100, 500, 1, 0, "", 0, 0, 0);
  const auto lus = Donnees(document);
  ASSERT_EQ(lus.size(), 2U);
  EXPECT_EQ(lus[0].x, 100);  // halves to even
  EXPECT_EQ(lus[0].y, 102);
  // The radius is written without a leading zero.
  EXPECT_EQ(lus[0].texte, ".5");
  EXPECT_EQ(lus[1].x, -100);
}

TEST_F(Drawings, APieChartOfTwoValuesGoesRoundFromMinusTwoPi) {
  std::int32_t x = 0, y = 8000;
  std::int16_t mode = 0;
  // The position and mode are passed by reference: x and y come back moved.
  document.CamenBR_Creation(x, y, 1000, "10;30;", "Nord;Sud;", mode);
  EXPECT_EQ(x, 1600);
  EXPECT_EQ(y, 8000 - 1000 - 200 + 169 * 3);
  EXPECT_EQ(mode, 0);
  const auto lus = Donnees(document);
  // One line, then three records for each value: slice, legend box and label. Slice i is thus at
  // index 1 + 3 * i, counting from 0.
  ASSERT_EQ(lus.size(), 7U);
  EXPECT_EQ(lus[0].sous_nature, 1);
  EXPECT_EQ(lus[0].x, 1100);
  const auto& premiere = lus[1];
  EXPECT_EQ(premiere.sous_nature, 4);
  EXPECT_EQ(premiere.texte, "1000");
  EXPECT_FLOAT_EQ(premiere.valeur2, -6.28F);
  // 10 out of 40 is a quarter, and a quarter of 6.28 is 1.57. The second slice starts where this
  // one ends and finishes at -6.28, which closes the circle.
  EXPECT_EQ(premiere.police, "-1.57");
  EXPECT_EQ(premiere.remplissage, 2);
  EXPECT_FLOAT_EQ(lus[4].valeur2, -1.57F);
  EXPECT_EQ(lus[4].police, "-6.28");
  EXPECT_EQ(lus[4].remplissage, 6);
  // Legend: box then label, 400 twips apart in patterns.
  EXPECT_EQ(lus[2].sous_nature, 3);
  EXPECT_EQ(lus[2].x, 2800 + 600);
  EXPECT_EQ(lus[2].y, 8000 - 1000 - 900 + 400 + 500);
  EXPECT_EQ(lus[5].y - lus[2].y, 400);
  EXPECT_EQ(lus[3].nature, Nature_Zone);
  EXPECT_EQ(lus[3].texte, "Nord");
  EXPECT_EQ(lus[3].x, 2800 + 1200);
  EXPECT_EQ(lus[6].texte, "Sud");
}

TEST_F(Drawings, TenValuesAreDrawnInColoursWhateverTheModeAndTheLegendIsTighter) {
  std::int32_t x = 0, y = 8000;
  std::int16_t mode = 0;
  document.CamenBR_Creation(x, y, 500, "1;1;1;1;1;1;1;1;1;1;", "a;b;c;d;e;f;g;h;i;j;", mode);
  // The caller asked for mode 0, and ten values switch it to 1.
  EXPECT_EQ(mode, 1);
  const auto lus = Donnees(document);
  // One line and ten times three records.
  ASSERT_EQ(lus.size(), 31U);
  EXPECT_FLOAT_EQ(lus[1].valeur1, 6547990);
  // The legend box must have the same colour as its slice, which keeps it in valeur1.
  EXPECT_EQ(lus[2].couleur, 6547990);
  EXPECT_FLOAT_EQ(lus[28].valeur1, 8986885);
  EXPECT_EQ(lus[5].y - lus[2].y, 338);
  EXPECT_EQ(lus[28].police, "-6.28");
}

TEST_F(Drawings, TheBarChartAxesFrameThePlotArea) {
  document.Baton_creation(6000, 3000);
  const auto lus = Donnees(document);
  ASSERT_EQ(lus.size(), 2U);
  // Both axes start at the corner (2000, 8000). The first runs right by the width, 2000 + 6000 =
  // 8000; the second runs up by the height, 8000 - 3000 = 5000, as y grows downwards.
  EXPECT_EQ(std::make_tuple(lus[0].x, lus[0].y, lus[0].texte, lus[0].police),
            std::make_tuple(2000, 8000, std::string("8000"), std::string("8000")));
  EXPECT_EQ(std::make_tuple(lus[1].x, lus[1].y, lus[1].texte, lus[1].police),
            std::make_tuple(2000, 8000, std::string("2000"), std::string("5000")));
}

}  // namespace
