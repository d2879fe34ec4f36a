// The printer page, the layout's margins and the printer-problem box.

#include "impression_essai.h"

#include "platform/files/listing.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using impression_essai::ImpressionTest;
using platform::app::Answer;

class Page : public ImpressionTest {};

// The margins come out in the order 1000, 600, 800, 400. The height loses the second and fourth
// (600 + 400 = 1000), the width the first and third (1000 + 800 = 1800).
TEST_F(Page, TheMarginsComeFromTheLayoutAndTheUsefulPageOfAnUprightPageLosesThem) {
  Ecrire_Standard();
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  // The subtractions below hold for an upright page, so the test stops here if the default printer
  // page lies wide.
  ASSERT_GT(document.Imprimante_Hauteur(), document.Imprimante_Largeur());
  EXPECT_EQ(document.Imprimante_Orientation(), 1);
  std::int32_t m1 = 0, m2 = 0, m3 = 0, m4 = 0;
  document.Marge_lecture(m1, m2, m3, m4);
  EXPECT_EQ(std::vector<std::int32_t>({m1, m2, m3, m4}), std::vector<std::int32_t>({1000, 600, 800, 400}));
  std::int32_t hauteur = 0, largeur = 0;
  document.Dimensions_Page_utile_lecture(hauteur, largeur);
  EXPECT_EQ(hauteur, document.Imprimante_Hauteur() - 1000);
  EXPECT_EQ(largeur, document.Imprimante_Largeur() - 1800);
  // The scratch copy is gone: the data file and the layout copy are all that is left.
  EXPECT_EQ(platform::files::DirList(Temp("~*")).size(), 2U);
}

TEST_F(Page, MarginsBeyondTheIntegerRangeAreAnOverflowAndLeaveTheUsefulPage) {
  auto mise_en_forme = impression_essai::Mise_en_Forme_Standard();
  // Record 1 carries margins in X and Y. At the largest 32-bit value, adding another positive
  // margin no longer fits.
  mise_en_forme[1].X = std::numeric_limits<std::int32_t>::max();
  mise_en_forme[1].Y = std::numeric_limits<std::int32_t>::max();
  Ecrire_Standard(mise_en_forme);
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  boxes.ExpectBox("Dépassement de capacité");
  // Both start at 7 so that an output written before the overflow shows up: the sum stays 14 if
  // neither is touched.
  std::int32_t hauteur = 7, largeur = 7;
  document.Dimensions_Page_utile_lecture(hauteur, largeur);
  EXPECT_EQ(hauteur + largeur, 14);
}

// No Document_Debut has run, so no layout is loaded. The four outputs keep their 7, hence the sum
// of 28.
TEST_F(Page, MarginsAskedBeforeALayoutShowTheirBoxAndLeaveTheOutputs) {
  CLS_Imprime document;
  boxes.ExpectBox("Err : CLS_Imprime / Marge_lecture / CP 1");
  std::int32_t m1 = 7, m2 = 7, m3 = 7, m4 = 7;
  document.Marge_lecture(m1, m2, m3, m4);
  EXPECT_EQ(m1 + m2 + m3 + m4, 28);
}

TEST_F(Page, TheOrientationChangeOnlyTellsWhetherThePageLiesWide) {
  CLS_Imprime document;
  // Starting from 5 proves that the call writes its output, since 0 could otherwise be the
  // untouched initial value.
  std::int32_t resultat = 5;
  document.Imprimante_Orientation_Modifie(2, resultat);
  EXPECT_EQ(resultat, 0);
}

TEST_F(Page, AnEmptyTextIsMeasuredOverTheWholeField) {
  Ecrire_Standard();
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  std::int32_t court = 0, vide = 0;
  document.Largeur_texte("  abc  ", 1, court);
  document.Largeur_texte("", 1, vide);
  EXPECT_GT(court, 0);
  EXPECT_GT(vide, court);
}

TEST_F(Page, ThePrinterProblemBoxTellsWhetherToRetry) {
  CLS_Imprime document;
  // The expected box and its answer are registered before the call, because the answer Retry is
  // what turns `reessayer` to true.
  boxes.ExpectBoxStartingWith("Un problème empêche l'impression.", Answer::Retry);
  bool reessayer = false;
  document.Imprimante_Gest_Err(reessayer);
  EXPECT_TRUE(reessayer);
  // The text has a no-break space before the colon and a bare carriage return before the list; an
  // ordinary space or "\n" would fail the comparison.
  EXPECT_TRUE(boxes.Shown().at(0).text.starts_with(
      "Un problème empêche l'impression. Cette erreur peut avoir l'une des causes suivantes\u00A0:\r   - "))
      << boxes.Shown().at(0).text;
  EXPECT_EQ(boxes.Shown().at(0).title, "Gestionnaire d'impression ZOLT_WIN");
  EXPECT_EQ(boxes.Shown().at(0).buttons, platform::app::Buttons::RetryCancel);
}

}  // namespace
