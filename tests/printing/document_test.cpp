// The print data file of a document: its name, its records, the line counter, its release.

#include "impression_essai.h"

#include "platform/files/file_system.h"

#include <gtest/gtest.h>

namespace {

using impression_essai::ImpressionTest;
using impression_essai::Lu;

// Each test starts with the standard layout already in the settings folder, because this
// constructor runs before the test body makes its document and calls Document_Debut.
class Document : public ImpressionTest {
 protected:
  Document() { Ecrire_Standard(); }
};

TEST_F(Document, LinesTakeTheLineCounterASameLineTextTheOneBeforeAndAPageBreakStartsAtOne) {
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  document.Ligne_Texte("Nom", 1);
  document.Ligne_Texte("Ain", 1, 3000, true);
  document.Ligne_Texte("Zone", 1);
  document.Saut_page(true, 0);
  document.Ligne_Texte("Suite", 1);
  const auto lus = Donnees(document);
  ASSERT_EQ(lus.size(), 5U);
  EXPECT_EQ(lus[0].y, 0);
  EXPECT_EQ(lus[1].y, 0);
  EXPECT_EQ(lus[1].x, 3000);
  EXPECT_EQ(lus[2].y, 1);
  EXPECT_EQ(lus[3].nature, Nature_Saut);
  EXPECT_EQ(lus[3].sous_nature, 0);
  // The true given to Saut_page comes back as attribute 1; sub-nature 0 tells a page break from a
  // line skip, which has 1.
  EXPECT_EQ(lus[3].attributs, 1);
  EXPECT_EQ(lus[4].y, 1);
  EXPECT_EQ(lus[4].nature, Nature_Ligne);
}

// Style 4 is the layout's "S4", the one with size 14. The first line gives no overrides and shows
// the style's values; the second replaces x, attributes, mode, fill, font and size, in that order
// around the same-line flag.
TEST_F(Document, ALineStartsFromItsStyleWithTheOverridesAndKeepValuesLeaveTheStyle) {
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  document.Ligne_Texte("Gardé", 4);
  document.Ligne_Texte("Changé", 4, 1500, false, 1, 4, 0, "Courier", 11);
  const auto lus = Donnees(document);
  ASSERT_EQ(lus.size(), 2U);
  EXPECT_EQ(lus[0].texte, "Gardé");
  // The style record holds X 500, yet the line stands at 0: the position is not taken from the
  // style.
  EXPECT_EQ(lus[0].x, 0);
  EXPECT_EQ(lus[0].police, "Arial");
  EXPECT_FLOAT_EQ(lus[0].taille, 14);
  EXPECT_EQ(lus[0].mode, 3);
  EXPECT_EQ(lus[0].attributs, 2);
  EXPECT_EQ(lus[0].remplissage, 5);
  EXPECT_EQ(lus[0].sous_nature, 3);
  EXPECT_EQ(lus[1].x, 1500);
  EXPECT_EQ(lus[1].police, "Courier");
  EXPECT_FLOAT_EQ(lus[1].taille, 11);
  EXPECT_EQ(lus[1].mode, 4);
  EXPECT_EQ(lus[1].attributs, 1);
  EXPECT_EQ(lus[1].remplissage, 0);
}

TEST_F(Document, ALineSkipCarriesTheFieldsOfTheLineBeforeIt) {
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  document.Ligne_Texte("Titre", 8, -1, false, -1, 0, -1, "Verdana", 16);
  document.Saut_ligne(250);
  const auto lus = Donnees(document);
  ASSERT_EQ(lus.size(), 2U);
  EXPECT_EQ(lus[1].nature, Nature_Saut);
  EXPECT_EQ(lus[1].sous_nature, 1);
  EXPECT_EQ(lus[1].x, 250);
  EXPECT_EQ(lus[1].y, 1);
  EXPECT_EQ(lus[1].texte, "Titre");
  EXPECT_EQ(lus[1].police, "Verdana");
  EXPECT_FLOAT_EQ(lus[1].taille, 16);
}

TEST_F(Document, APageBreakTakesOnlyTheBreakModesItKnows) {
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  document.Ligne_Texte("x", 1);  // mode 3 from the style
  document.Saut_page(false, -2);
  document.Saut_page(false, 7);
  const auto lus = Donnees(document);
  EXPECT_EQ(lus[1].mode, -2);
  EXPECT_EQ(lus[1].attributs, 0);
  // Mode 7 is refused, so the second break repeats the -2 that the first one left, and does not go
  // back to the style's 3.
  EXPECT_EQ(lus[2].mode, -2);
}

struct Position {
  const char* nom;
  std::int32_t code;
  std::int32_t x;
  std::int32_t y;
};

class TextZone : public Document, public ::testing::WithParamInterface<Position> {};

// The same 1234 and 5678 are passed for each code, so a difference in x or y can come only from
// the code.
TEST_P(TextZone, ThePositionCodeDecidesXAndY) {
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  document.Zone_texte("Zone", 2000, GetParam().code, 1234, 5678, 1, 0, 1, 0, "", 0, 255, 7, 3);
  const auto lus = Donnees(document);
  ASSERT_EQ(lus.size(), 1U);
  EXPECT_EQ(lus[0].nature, Nature_Zone);
  EXPECT_EQ(lus[0].sous_nature, 2000);
  EXPECT_EQ(lus[0].x, GetParam().x);
  EXPECT_EQ(lus[0].y, GetParam().y);
  EXPECT_EQ(lus[0].couleur, 255);
  EXPECT_FLOAT_EQ(lus[0].valeur1, 7);
  EXPECT_FLOAT_EQ(lus[0].valeur2, 3);
  EXPECT_EQ(lus[0].mode, 1);
  EXPECT_EQ(lus[0].attributs, 0);
}

// Codes 1 to 4 replace both given coordinates by 0 or -999: code 2 turns (1234, 5678) into (-999,
// 0). Code 0 lets them through unchanged.
INSTANTIATE_TEST_SUITE_P(Codes, TextZone,
                         ::testing::Values(Position{"TopLeft", 1, 0, 0}, Position{"Right", 2, -999, 0},
                                           Position{"Bottom", 3, 0, -999}, Position{"Corner", 4, -999, -999},
                                           Position{"Given", 0, 1234, 5678}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// Number 1 is occupied beforehand, so the data files get 2 and 3 as soon as the objects exist. The
// layout copy draws from the same numbering, but only at Document_Debut, hence 4.
TEST_F(Document, TwoDocumentsTakeTwoFilesAndATakenNameIsSkipped) {
  ASSERT_TRUE(platform::files::CreateNew(Temp("~DepartementsIMP1.000")));
  CLS_Imprime premier;
  CLS_Imprime second;
  EXPECT_EQ(premier.Fichier_Impression(), Temp("~DepartementsIMP2.000"));
  EXPECT_EQ(second.Fichier_Impression(), Temp("~DepartementsIMP3.000"));
  ASSERT_TRUE(premier.Document_Debut(""));
  EXPECT_EQ(premier.Fichier_Mise_en_Forme(), Temp("~DepartementsIMP4.000"));
}

TEST_F(Document, TheReleaseDeletesTheDataFileAndTheLayoutCopyButNothingElse) {
  std::string donnees;
  std::string copie;
  {
    // The inner block ends the document's life before the files are looked for again; the names
    // are copied out because the document can no longer be asked then.
    CLS_Imprime document;
    ASSERT_TRUE(document.Document_Debut(""));
    document.Ligne_Texte("x", 1);
    donnees = document.Fichier_Impression();
    copie = document.Fichier_Mise_en_Forme();
    EXPECT_TRUE(Existe(donnees));
    EXPECT_TRUE(Existe(copie));
  }
  EXPECT_FALSE(Existe(donnees));
  EXPECT_FALSE(Existe(copie));
  EXPECT_TRUE(Existe(Parametrage("IMP_STD.DAT")));
}

// With no layout loaded there is no style to start from, so the line builds on what the skip left:
// x 100 stays, while the skip's sub-nature 1 is reset to 0.
TEST_F(Document, BeforeALayoutAStyleGivesTheWorkingRecordWithoutItsKind) {
  CLS_Imprime document;
  document.Saut_ligne(100);
  document.Ligne_Texte("Sans style", 1);
  const auto lus = Donnees(document);
  ASSERT_EQ(lus.size(), 2U);
  EXPECT_EQ(lus[1].nature, Nature_Ligne);
  EXPECT_EQ(lus[1].sous_nature, 0);
  EXPECT_EQ(lus[1].x, 100);
}

}  // namespace
