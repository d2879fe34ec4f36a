// The 341-byte print record on disk.

#include "impression_essai.h"

#include <gtest/gtest.h>

namespace {

using impression_essai::Decoder;

// The first part compares raw bytes and the second the decoded fields, so a wrong offset, byte
// order or padding shows up even where the record class would read back its own mistake.
TEST(PrintRecord, EveryFieldLiesAtItsOffsetLittleEndianAndTextsArePaddedWindows1252) {
  Enregistrement_Impression e;
  e.Nature = 6;
  e.Texte = "Évaluation été";
  e.X = -999;
  e.Y = 70000;
  e.Police = "Times New Roman";
  e.Mode = 13;
  e.Attributs = 999;
  e.Remplissage = -2;
  e.Taille = 10.5F;
  e.Sous_Nature = 2000;
  e.Indicateur = 9;
  e.Couleur = 16777215;
  e.Valeur1 = 1.25F;
  e.Valeur2 = -6.28F;
  const std::string octets = e.Octets();
  ASSERT_EQ(octets.size(), 341U);
  EXPECT_EQ(static_cast<unsigned char>(octets[2]), 0xC9);  // É in Windows-1252
  // The text has 14 characters and takes 14 bytes in Windows-1252, though more in UTF-8; the other
  // 241 bytes of the field are blanks.
  EXPECT_EQ(octets.substr(2 + 14, 255 - 14), std::string(255 - 14, ' '));
  EXPECT_EQ(static_cast<unsigned char>(octets[257]), 0x19);  // -999 = 0xFFFFFC19
  EXPECT_EQ(static_cast<unsigned char>(octets[260]), 0xFF);

  const auto lu = Decoder(octets).at(0);
  EXPECT_EQ(lu.nature, 6);
  EXPECT_EQ(lu.texte, "Évaluation été");
  EXPECT_EQ(lu.x, -999);
  EXPECT_EQ(lu.y, 70000);
  EXPECT_EQ(lu.police, "Times New Roman");
  EXPECT_EQ(lu.mode, 13);
  EXPECT_EQ(lu.attributs, 999);
  EXPECT_EQ(lu.remplissage, -2);
  EXPECT_FLOAT_EQ(lu.taille, 10.5F);
  EXPECT_EQ(lu.sous_nature, 2000);
  EXPECT_EQ(lu.indicateur, 9);
  EXPECT_EQ(lu.couleur, 16777215);
  EXPECT_FLOAT_EQ(lu.valeur1, 1.25F);
  EXPECT_FLOAT_EQ(lu.valeur2, -6.28F);

  // The round trip through the class's own reader comes last, since it proves only that writer and
  // reader agree with each other.
  const auto relu = Enregistrement_Impression::Depuis_Octets(octets);
  EXPECT_EQ(relu.Octets(), octets);
}

// The 300 letters are cut to 255 and must not run into the X field that follows. The snowman,
// three bytes in UTF-8, becomes a single question mark.
TEST(PrintRecord, ALongTextIsCutToItsWidthAndACharacterOutsideTheCodePageBecomesAQuestionMark) {
  Enregistrement_Impression e;
  e.Texte = std::string(300, 'a');
  e.Police = "Police ☃";
  const auto lu = Decoder(e.Octets()).at(0);
  EXPECT_EQ(lu.texte, std::string(255, 'a'));
  EXPECT_EQ(lu.police, "Police ?");
}

TEST(PrintRecord, MissingBytesReadAsZeros) {
  // The explicit length 2 keeps the zero byte, which would otherwise end the literal; the two
  // bytes make the little-endian value 5.
  const auto e = Enregistrement_Impression::Depuis_Octets(std::string("\x05\x00", 2));
  EXPECT_EQ(e.Nature, 5);
  EXPECT_EQ(e.X, 0);
  EXPECT_EQ(e.Valeur2, 0);
}

}  // namespace
