// Starting a document on a layout, and the styles it loads from it.

#include "impression_essai.h"

#include "platform/files/file_system.h"

#include <gtest/gtest.h>

namespace {

using impression_essai::ImpressionTest;
using platform::app::Answer;
using platform::vb::Variant;

// The layout's records are reached by index in these tests: 8 is style 1, 9 is style 32 and 10 is
// style 16, after the title, the margins and three sections with their separators.
class Styles : public ImpressionTest {};

TEST_F(Styles, StylesComeAfterTheThirdSeparatorInTheirOrderWithXZeroAndStyleTwoIsStyleOneInBold) {
  Ecrire_Standard();
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  // Listed in the layout's order, with style 2 put after style 1, whose size of 10 it shares.
  for (const auto& [style, taille] :
       std::vector<std::pair<std::int32_t, float>>{{1, 10}, {2, 10}, {32, 9}, {16, 8}, {8, 12}, {4, 14}}) {
    document.Ligne_Texte("", style);
    const auto lu = Donnees(document).back();
    EXPECT_FLOAT_EQ(lu.taille, taille) << style;
    EXPECT_EQ(lu.x, 0) << style;
    // Style 2 differs from style 1 by one bit only: 3 is 2 with the lowest bit set.
    EXPECT_EQ(lu.attributs, style == 2 ? 3 : 2) << style;
    EXPECT_EQ(lu.indicateur, 9) << style;
  }
  // The first argument is the style's place in the layout, counted from 1, and not its number:
  // place 2 is style 32 and place 3 is style 16.
  EXPECT_EQ(document.Style_Get_Propriete(1, 16), Variant(std::int16_t{3}));
  EXPECT_EQ(document.Style_Get_Propriete(2, 2), Variant(std::int16_t{3}));
  EXPECT_EQ(document.Style_Get_Propriete(3, 4), Variant(std::int16_t{5}));
  // The font name comes back at its full width, 5 letters and 45 blanks making 50 characters.
  EXPECT_EQ(document.Style_Get_Propriete(4, 8), Variant("Arial" + std::string(45, ' ')));
  EXPECT_TRUE(document.Style_Get_Propriete(5, 1).IsEmpty());
}

TEST_F(Styles, ADefinitionOverridesOnlyItsStylesAndStartsAgainFromTheLayout) {
  Ecrire_Standard();
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  document.Style_definir(16, 700, 0, -1, "", 20);
  document.Ligne_Texte("a", 16);
  document.Ligne_Texte("b", 32);
  // This second definition must not build on the first: -1 and the size 0 give back the layout's
  // own values, so the size is 8 again and not 20, and the left position 0 and not 700. The values
  // that are given, 6, 4 and 255, take effect.
  document.Style_definir(16, -1, 6, -1, "", 0, -1, 4, 255);
  document.Ligne_Texte("c", 16);
  const auto lus = Donnees(document);
  EXPECT_FLOAT_EQ(lus[0].taille, 20);
  EXPECT_EQ(lus[0].x, 700);
  EXPECT_FLOAT_EQ(lus[1].taille, 9);
  EXPECT_FLOAT_EQ(lus[2].taille, 8);
  EXPECT_EQ(lus[2].x, 0);
  EXPECT_EQ(lus[2].mode, 6);
  EXPECT_EQ(lus[2].indicateur, 4);
  EXPECT_EQ(lus[2].couleur, 255);
}

TEST_F(Styles, ALayoutWithFewerRecordsGivesEmptyStylesBeyondItsEnd) {
  auto courte = impression_essai::Mise_en_Forme_Standard();
  // Nine records are indexes 0 to 8. Style 4 would be at index 12, so it is loaded as an empty
  // style with size 0 and no font, and the document still starts.
  courte.resize(9);  // the sections and the first style only
  Ecrire_Standard(courte);
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  document.Ligne_Texte("x", 4);
  EXPECT_FLOAT_EQ(Donnees(document).back().taille, 0);
  EXPECT_EQ(Donnees(document).back().police, "");
}

TEST_F(Styles, AMissingStandardLayoutIsOfferedForRebuildingAndTheDocumentDoesNotStart) {
  CLS_Imprime document;
  // The expected box and its answer are set before the call, because the box is shown while
  // Document_Debut runs.
  boxes.ExpectBox("Attention, la mise en forme standard des impressions a disparu... Voulez-vous la reconstituer !",
                  Answer::No);
  EXPECT_FALSE(document.Document_Debut(""));
  ASSERT_EQ(boxes.Shown().size(), 1U);
  EXPECT_EQ(boxes.Shown()[0].title, "ESSAI : Impression");
  // After the refusal no layout file is attached to the document.
  EXPECT_EQ(document.Fichier_Mise_en_Forme(), "");
}

TEST_F(Styles, AMissingLayoutOfTheStudyIsOfferedForRebuilding) {
  // The standard layout is there, so the box can only be about the one asked for; its text and
  // title differ from those of the standard layout.
  Ecrire_Standard();
  CLS_Imprime document;
  boxes.ExpectBox(
      "Attention, la mise en forme des impressions de l'étude a disparu... Voulez-vous la reconstituer !",
      Answer::No);
  EXPECT_FALSE(document.Document_Debut(suite.principal + "ETUDES\\MAISON.IMP"));
  EXPECT_EQ(boxes.Shown().at(0).title, "ESSAI : Impression du rapport");
}

TEST_F(Styles, ALayoutOfItsOwnIsCopiedAndTheLayoutItselfIsLeftAlone) {
  const std::string propre = suite.principal + "ETUDES\\MAISON.IMP";
  auto mise_en_forme = impression_essai::Mise_en_Forme_Standard();
  mise_en_forme[8].Taille = 33;  // style 1
  suite.Ecrire("ETUDES\\MAISON.IMP", impression_essai::Octets(mise_en_forme));
  // The bytes are kept from before the start, so that a style changed in the document can be shown
  // not to reach the layout on disk.
  const std::string avant = suite.Lire("ETUDES\\MAISON.IMP");
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(propre));
  document.Style_definir(1, 5);
  document.Ligne_Texte("x", 1);
  EXPECT_FLOAT_EQ(Donnees(document).back().taille, 33);
  EXPECT_EQ(suite.Lire("ETUDES\\MAISON.IMP"), avant);
}

TEST_F(Styles, StartingAgainOnAnotherLayoutLoadsItsStyles) {
  Ecrire_Standard();
  auto autre = impression_essai::Mise_en_Forme_Standard();
  autre[10].Remplissage = 7;  // style 16
  suite.Ecrire("ETUDES\\AUTRE.IMP", impression_essai::Octets(autre));
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  EXPECT_EQ(document.Style_Get_Propriete(3, 16), Variant(std::int16_t{5}));
  ASSERT_TRUE(document.Document_Debut(suite.principal + "ETUDES\\AUTRE.IMP"));
  EXPECT_EQ(document.Style_Get_Propriete(3, 16), Variant(std::int16_t{7}));
  // Style_definir changes what the next lines use, not what Style_Get_Propriete tells of the
  // layout, which stays 7.
  document.Style_definir(16, 100);
  EXPECT_EQ(document.Style_Get_Propriete(3, 16), Variant(std::int16_t{7}));
}

TEST_F(Styles, WithEveryWorkingCopyNameTakenTheDocumentDoesNotStart) {
  Ecrire_Standard();
  CLS_Imprime document;  // takes number 1
  // With 1 held by the document, this fills the names up to 998, so the start finds no number left
  // for its working copy.
  for (int k = 2; k <= 998; ++k) {
    ASSERT_TRUE(platform::files::CreateNew(Temp("~DepartementsIMP" + std::to_string(k) + ".000")));
  }
  EXPECT_FALSE(document.Document_Debut(""));
  // With 999 taken too, the next free number for a print data file is 1000, which shows that its
  // search goes on past the bound met above.
  ASSERT_TRUE(platform::files::CreateNew(Temp("~DepartementsIMP999.000")));
  CLS_Imprime autre;  // the print data file is not bound to 998
  EXPECT_EQ(autre.Fichier_Impression(), Temp("~DepartementsIMP1000.000"));
}

}  // namespace
