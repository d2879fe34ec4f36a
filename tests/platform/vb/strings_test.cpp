/*
 * Checks the text functions, which count, cut and search by character although accented letters
 * take several bytes in the strings. Positions start at 1, so 0 is free to mean "not found", and a
 * start of 0 is an error. Letter case and character codes follow Windows-1252.
 */
#include "platform/vb/strings.h"

#include "test_support/expect_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace vb = platform::vb;

TEST(StringMeasures, CountCharactersNotBytes) {
  EXPECT_EQ(vb::Len(""), 0u);
  EXPECT_EQ(vb::Len("é"), 1u);
  // In UTF-8 this takes 15 bytes, since "œ" and "à" have two each and "€" three.
  EXPECT_EQ(vb::Len("œuvre à 5 €"), 11u);
  EXPECT_EQ(vb::Left("été", 2), "ét");
  EXPECT_EQ(vb::Left("été", 10), "été");
  EXPECT_EQ(vb::Left("été", 0), "");
  EXPECT_EQ(vb::Right("façade", 3), "ade");
  EXPECT_EQ(vb::Right("façade", 5), "açade");
  EXPECT_EQ(vb::Right("ça", 5), "ça");
  EXPECT_EQ(vb::Mid("Crème brûlée", 7), "brûlée");
  EXPECT_EQ(vb::Mid("Crème brûlée", 3, 2), "èm");
  EXPECT_EQ(vb::Mid("Crème", 5, 10), "e");
  // A start just past the last character gives an empty text, not an error. Only a start below 1
  // is refused.
  EXPECT_EQ(vb::Mid("Crème", 6), "");
  EXPECT_EQ(vb::Mid("Crème", 5, 0), "");
  EXPECT_VB_ERROR(vb::Mid("Crème", 0), vb::kInvalidCall);
  // Plain ASCII, one byte a character.
  EXPECT_EQ(vb::Len("Orne 61"), 7u);
  EXPECT_EQ(vb::Left("Orne", 2), "Or");
  EXPECT_EQ(vb::Left("Orne", 10), "Orne");
  EXPECT_EQ(vb::Right("Orne", 3), "rne");
  EXPECT_EQ(vb::Right("Orne", 9), "Orne");
  EXPECT_EQ(vb::Mid("Orne", 2, 2), "rn");
  EXPECT_EQ(vb::Mid("Orne", 5), "");
  EXPECT_VB_ERROR(vb::Mid("Orne", 0), vb::kInvalidCall);
}

TEST(InStr, GivesCharacterPositions) {
  EXPECT_EQ(vb::InStr("Crème brûlée", "brû"), 7u);
  EXPECT_EQ(vb::InStr("Crème brûlée", "û"), 9u);
  // The search starts at character 2 but the result still counts from the start of the text.
  EXPECT_EQ(vb::InStr(2, "été été", "été"), 5u);
  EXPECT_EQ(vb::InStr(6, "été été", "été"), 0u);
  EXPECT_EQ(vb::InStr("abc", "x"), 0u);
  EXPECT_EQ(vb::InStr("abc", "C"), 0u);  // binary comparison
  EXPECT_EQ(vb::InStr("abc", ""), 1u);
  // An empty search text is found where the search starts, up to one place past the end, here 4.
  // From 5 on the result is 0.
  EXPECT_EQ(vb::InStr(4, "abc", ""), 4u);
  EXPECT_EQ(vb::InStr(5, "abc", ""), 0u);
  EXPECT_EQ(vb::InStr(9, "abc", "a"), 0u);
  EXPECT_VB_ERROR(vb::InStr(0, "abc", "a"), vb::kInvalidCall);

  EXPECT_EQ(vb::InStrRev("é;è;ç", ";"), 4u);
  // The last match may overlap an earlier one: "aa" begins at 1 and at 2.
  EXPECT_EQ(vb::InStrRev("aaa", "aa"), 2u);
  EXPECT_EQ(vb::InStrRev("é;è;ç", "x"), 0u);
  EXPECT_EQ(vb::InStrRev("ab", "abc"), 0u);
  EXPECT_EQ(vb::InStrRev("été", ""), 3u);
}

TEST(Trim, RemovesSpacesOnly) {
  EXPECT_EQ(vb::Trim("  à b  "), "à b");
  // A tab isn't removed, and it also protects the space before it.
  EXPECT_EQ(vb::Trim("\tà \t"), "\tà \t");
  EXPECT_EQ(vb::Trim("   "), "");
  EXPECT_EQ(vb::LTrim("  é  "), "é  ");
  EXPECT_EQ(vb::RTrim("  é  "), "  é");
  EXPECT_EQ(vb::RTrim(""), "");
}

TEST(Case, ChangesTheLettersOfWindows1252) {
  EXPECT_EQ(vb::UCase("élève çà œuf ÿ š ž âîôûëïü ñ"), "ÉLÈVE ÇÀ ŒUF Ÿ Š Ž ÂÎÔÛËÏÜ Ñ");
  EXPECT_EQ(vb::LCase("ÉLÈVE ÇÀ ŒUF Ÿ Š Ž ÂÎÔÛËÏÜ Ñ"), "élève çà œuf ÿ š ž âîôûëïü ñ");
  // Neither a letter pair nor a letter of the code page: unchanged.
  EXPECT_EQ(vb::UCase("ß ÷ × µ € 5 ā"), "ß ÷ × µ € 5 ā");
  EXPECT_EQ(vb::LCase("ß ÷ × µ € 5 Ā"), "ß ÷ × µ € 5 Ā");
}

TEST(Repeat, SpaceAndStringRepeatOneCharacter) {
  EXPECT_EQ(vb::Space(3), "   ");
  EXPECT_EQ(vb::Space(0), "");
  // Only the first character of the text is repeated.
  EXPECT_EQ(vb::String(3, "éx"), "ééé");
  EXPECT_EQ(vb::String(2, "€"), "€€");
  EXPECT_VB_ERROR(vb::String(2, ""), vb::kInvalidCall);
}

TEST(ChrAsc, UseWindows1252Codes) {
  const struct {
    int code;
    std::string character;
  } cases[] = {{65, "A"}, {233, "é"}, {232, "è"}, {231, "ç"}, {128, "€"}, {156, "œ"}, {140, "Œ"},
               {151, "—"}, {160, "\u00A0"}, {255, "ÿ"}};
  for (const auto& c : cases) {
    EXPECT_EQ(vb::Chr(c.code), c.character) << c.code;
    EXPECT_EQ(vb::Asc(c.character + "suite"), c.code) << c.character;
  }
  // The round trip must hold for all 256 codes, including the few to which Windows-1252 assigns no
  // character.
  for (int code = 0; code <= 255; ++code) ASSERT_EQ(vb::Asc(vb::Chr(code)), code);
  // A character outside the code page gives 63, the code of "?".
  EXPECT_EQ(vb::Asc("ā"), 63);
  EXPECT_VB_ERROR(vb::Asc(""), vb::kInvalidCall);
  EXPECT_VB_ERROR(vb::Chr(256), vb::kInvalidCall);
  EXPECT_VB_ERROR(vb::Chr(-1), vb::kInvalidCall);
}

TEST(Replace, ReplacesEveryOccurrenceLeftToRight) {
  EXPECT_EQ(vb::Replace("a;b;;c", ";", ","), "a,b,,c");
  EXPECT_EQ(vb::Replace("été", "é", "e"), "ete");
  // Matches don't overlap: the first two letters become "b" and the third is left.
  EXPECT_EQ(vb::Replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(vb::Replace("abc", "b", ""), "ac");
  EXPECT_EQ(vb::Replace("abc", "", "x"), "abc");
  // Inserted text isn't searched again, or this replacement would never end.
  EXPECT_EQ(vb::Replace("a", "a", "aa"), "aa");
}

}  // namespace
