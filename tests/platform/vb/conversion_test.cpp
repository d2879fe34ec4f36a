/*
 * Checks how the Visual Basic conversions turn text and Variant values into numbers, text,
 * booleans and dates, and which error they raise when they cannot. Larger sets of inputs sit in
 * tables that one loop runs through, printing the input so that a failing row can be recognised.
 * The conversions share the regional decimal separator, which a ScopedDecimalSeparator sets for
 * the block it lives in, so it must be declared before the values are converted. CStr, CDbl and
 * their relatives follow that separator; Val reads and Str writes a point whatever it is. An empty
 * Variant counts as zero or as no text, while Null is an error except for IsNumeric, which answers
 * false.
 */
#include "platform/vb/conversion.h"

#include "test_support/expect_error.h"
#include "test_support/scoped_decimal_separator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using platform::vb::Variant;
namespace vb = platform::vb;

struct ValCase {
  std::string text;
  double expected;
};

// Blanks, tabs and line ends are dropped wherever they stand, so "1 2" is 12. Reading stops at the
// first character that cannot continue the number: "1.2.3" gives 1.2, and "1E", whose exponent has
// no digits, gives 1.
TEST(Val, ReadsTheLeadingNumberWithAPointAndIgnoresBlanks) {
  const test_support::ScopedDecimalSeparator comma(',');  // Val never uses the regional separator
  // Hexadecimal text is signed by its size: &HFFFF fills 16 bits and is -1, &H10000 needs more and
  // is 65536, and &HFFFFFFFF fills 32 bits and is -1 again.
  const std::vector<ValCase> cases = {
      {"12", 12},          {" 12.5 ", 12.5},   {"1 2", 12},       {"12,5", 12},    {"-1.5e2", -150},
      {"1E3", 1000},       {"1E", 1},          {"1e+2x", 100},    {".5", 0.5},     {"1.2.3", 1.2},
      {"\t-\n3", -3},      {"+4", 4},          {"--4", 0},        {"12abc", 12},   {"abc", 0},
      {"", 0},             {"   ", 0},         {"&HFF", 255},     {"&hff", 255},   {"&HFFFF", -1},
      {"&H10000", 65536},  {"&HFFFFFFFF", -1}, {"&O17", 15},      {"&H", 0},       {"1e-400", 0},
      {"0.000e999", 0},    {"007", 7},         {"12.", 12},       {"-0", 0},
      {"123456789012345", 123456789012345},       {"1234567890123456789", 1234567890123456789.0},
      {"123456789012345.5", 123456789012345.5},   {"123456789012345e2", 12345678901234500.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(vb::Val(c.text), c.expected) << '"' << c.text << '"';
}

// 1e400 is above the largest double, about 1.8E308, and &H100000000 needs 33 bits. The opposite
// case, 1e-400, is no error: it sinks to 0.
TEST(Val, NumberBeyondADoubleIsAnOverflow) {
  EXPECT_VB_ERROR(vb::Val("1e400"), vb::kOverflow);
  EXPECT_VB_ERROR(vb::Val("&H100000000"), vb::kOverflow);
}

// The type inside the Variant matters as much as its value, since a single and a double are
// written with different numbers of digits.
struct TextCase {
  Variant value;
  std::string expected;
};

TEST(Str, WritesAPointAndABlankBeforeANonNegativeNumber) {
  const test_support::ScopedDecimalSeparator comma(',');  // Str never uses the regional separator
  // Doubles keep 15 significant digits and singles 7, and the exponent form begins where the whole
  // part needs more: 9999999.0f is written out, 10000000.0f becomes 1E+07. The zero before the
  // point is dropped. The text "2,5" is first read with the regional comma and then written with a
  // point, so this row does depend on the separator set above.
  const std::vector<TextCase> cases = {
      {std::int16_t{12}, " 12"},
      {std::int32_t{-100000}, "-100000"},
      {std::int16_t{0}, " 0"},
      {-1.5, "-1.5"},
      {0.5, " .5"},
      {-0.5, "-.5"},
      {0.1f, " .1"},
      {1.0 / 3, " .333333333333333"},
      {1.0f / 3, " .3333333"},
      {123456789012345.0, " 123456789012345"},
      {-2000.0, "-2000"},
      {-0.0, " 0"},
      {9999999.0f, " 9999999"},
      {10000000.0f, " 1E+07"},
      {1e15, " 1E+15"},
      {1.5e-7, " 1.5E-07"},
      {Variant(), " 0"},
      {"2,5", " 2.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::Str(c.value), c.expected) << c.value;
  EXPECT_VB_ERROR(vb::Str(Variant::Null()), vb::kInvalidUseOfNull);
}

TEST(CStr, WritesNumbersWithTheRegionalSeparatorAndFrenchBooleans) {
  const test_support::ScopedDecimalSeparator comma(',');
  // 1.1f shows as 1,1, but widened to a double it shows 15 digits and with them the rounding of
  // the single. 12345678.0f has 8 digits and is rounded to 7. A date shows its time only when the
  // serial has a fraction: 36418.5 is noon.
  const std::vector<TextCase> cases = {
      {0.5, "0,5"},
      {-1.25, "-1,25"},
      {1.1f, "1,1"},
      {static_cast<double>(1.1f), "1,10000002384186"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {1.5e20, "1,5E+20"},
      {0.0001, "0,0001"},
      {0.00001, "1E-05"},
      {12345678.0f, "1,234568E+07"},
      {std::int16_t{-7}, "-7"},
      {std::uint8_t{200}, "200"},
      {true, "Vrai"},
      {false, "Faux"},
      {Variant(), ""},
      {"texte", "texte"},
      {Variant::Date(36418), "15/09/1999"},
      {Variant::Date(36418.5), "15/09/1999 12:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::CStr(c.value), c.expected) << c.value;
  EXPECT_VB_ERROR(vb::CStr(Variant::Null()), vb::kInvalidUseOfNull);
}

TEST(CStr, WritesAPointWhenThatIsTheRegionalSeparator) {
  const test_support::ScopedDecimalSeparator point('.');
  EXPECT_EQ(vb::CStr(0.5), "0.5");
  EXPECT_EQ(vb::CStr(1.5e20), "1.5E+20");
}

// The comparison is exact, which works because these values need no more than 15 significant
// digits. A value such as 1.0 / 3 would lose digits in CStr and not come back equal.
TEST(CStr, TextReadsBackAsTheSameDouble) {
  for (char separator : {',', '.'}) {
    const test_support::ScopedDecimalSeparator regional(separator);
    for (double value : {0.1, 12.5, -3.25, 1e20, 123456.789, 2.5e-9, 987654321012345.0}) {
      EXPECT_EQ(vb::CDbl(vb::CStr(value)), value) << vb::CStr(value);
    }
  }
}

struct IntegerCase {
  Variant value;
  std::int32_t expected;
};

// A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, and the same holds below zero.
// Text is read as a number first and then rounded, so "2,5" also gives 2.
TEST(IntegerConversions, RoundHalvesToEven) {
  const test_support::ScopedDecimalSeparator comma(',');
  const std::vector<IntegerCase> cases = {
      {2.5, 2},    {3.5, 4},    {-2.5, -2}, {-3.5, -4},    {0.5, 0},         {1.5, 2},
      {2.4999, 2}, {2.5001, 3}, {"2,5", 2}, {" 12 ", 12},  {"1,5E1", 15},    {"&HFFFF", -1},
      {true, -1},  {false, 0},  {Variant(), 0}, {Variant::Date(2.75), 3}, {std::uint8_t{255}, 255},
  };
  // All the values fit in 16 bits, so CInt and CLng must agree on each row.
  for (const auto& c : cases) {
    EXPECT_EQ(vb::CInt(c.value), c.expected) << c.value;
    EXPECT_EQ(vb::CLng(c.value), c.expected) << c.value;
  }
  EXPECT_DOUBLE_EQ(vb::RoundHalfEven(12.5), 12);
  EXPECT_DOUBLE_EQ(vb::RoundHalfEven(13.5), 14);
  EXPECT_DOUBLE_EQ(vb::RoundHalfEven(-0.5), 0);
}

struct FailingCase {
  Variant value;
  int error;
};

// The range is tested after rounding. 32767.4 becomes 32767 and fits, 32767.5 becomes 32768 and
// overflows, while -32768.5 goes to the even -32768 and still fits.
TEST(IntegerConversions, ReportOverflowUnreadableTextAndNull) {
  const test_support::ScopedDecimalSeparator comma(',');
  EXPECT_EQ(vb::CInt(32767.4), 32767);
  EXPECT_EQ(vb::CInt(-32768.5), -32768);
  EXPECT_EQ(vb::CLng(2147483647.0), 2147483647);
  EXPECT_EQ(vb::CByte(-0.5), 0);
  EXPECT_EQ(vb::CByte(254.5), 254);

  // Text must be a number from end to end, unlike for Val: "1,5x" and "1 234" are refused. So is
  // the word "Vrai", although the boolean true converts to -1.
  const std::vector<FailingCase> int_cases = {
      {32767.5, vb::kOverflow},         {-32769.0, vb::kOverflow},   {1e300, vb::kOverflow},
      {"abc", vb::kTypeMismatch},       {"", vb::kTypeMismatch},     {"1.5", vb::kTypeMismatch},
      {"1,5x", vb::kTypeMismatch},      {"Vrai", vb::kTypeMismatch}, {"1 234", vb::kTypeMismatch},
      {Variant::Null(), vb::kInvalidUseOfNull},
  };
  for (const auto& c : int_cases) EXPECT_VB_ERROR(vb::CInt(c.value), c.error);
  // Rounds to 2147483648, one more than a Long can hold.
  EXPECT_VB_ERROR(vb::CLng(2147483647.5), vb::kOverflow);
  EXPECT_VB_ERROR(vb::CLng(-2147483649.0), vb::kOverflow);
  EXPECT_VB_ERROR(vb::CByte(255.5), vb::kOverflow);
  EXPECT_VB_ERROR(vb::CByte(-1), vb::kOverflow);
}

// The first separator lives in an inner block, so it is gone before the second one is set. Each
// half then shows the same text accepted or refused according to the separator.
TEST(RealConversions, ReadTextWithTheRegionalSeparatorOnly) {
  {
    const test_support::ScopedDecimalSeparator comma(',');
    EXPECT_DOUBLE_EQ(vb::CDbl("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(vb::CDbl(" -2,5E-1 "), -0.25);
    EXPECT_FLOAT_EQ(vb::CSng("0,1"), 0.1f);
    EXPECT_VB_ERROR(vb::CDbl("1.5"), vb::kTypeMismatch);
  }
  const test_support::ScopedDecimalSeparator point('.');
  EXPECT_DOUBLE_EQ(vb::CDbl("1.5"), 1.5);
  EXPECT_VB_ERROR(vb::CDbl("1,5"), vb::kTypeMismatch);
  EXPECT_VB_ERROR(vb::CDbl("1E400"), vb::kOverflow);
  // 1e39 is an ordinary double but lies above the largest single, about 3.4E38.
  EXPECT_VB_ERROR(vb::CSng(1e39), vb::kOverflow);
  EXPECT_VB_ERROR(vb::CDbl(Variant::Null()), vb::kInvalidUseOfNull);
  EXPECT_EQ(vb::CDbl("1E-400"), 0);
  EXPECT_EQ(vb::CSng(std::int16_t{3}), 3.0f);
}

struct BoolCase {
  Variant value;
  bool expected;
};

// The words are read in French and English without regard to case. Any other text has to be a
// number, true when it is not 0: "2,5" is true, and "oui" is neither a known word nor a number.
TEST(CBool, ReadsWordsInBothLanguagesAndNumbers) {
  const test_support::ScopedDecimalSeparator comma(',');
  const std::vector<BoolCase> cases = {
      {"Vrai", true},  {"TRUE", true},  {"vrai", true},  {"faux", false}, {"False", false},
      {"0", false},    {"2,5", true},   {" -1 ", true},  {0.0, false},    {-1.0, true},
      {std::int16_t{0}, false}, {Variant(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::CBool(c.value), c.expected) << c.value;
  EXPECT_VB_ERROR(vb::CBool("oui"), vb::kTypeMismatch);
  EXPECT_VB_ERROR(vb::CBool(Variant::Null()), vb::kInvalidUseOfNull);
}

// A serial counts days, with the time as its fraction: 18:00 is 18 / 24 = 0.75. The range ends at
// 31/12/9999, serial 2958465, so 2958466 overflows, while the lowest serial, -657434, is accepted.
// The number 36418.0 is a date, but the same digits as text are not.
TEST(CDate, ReadsDateTextsAndSerials) {
  EXPECT_DOUBLE_EQ(vb::CDate("15/09/1999"), 36418);
  EXPECT_DOUBLE_EQ(vb::CDate("15/09/99 18:00"), 36418.75);
  EXPECT_DOUBLE_EQ(vb::CDate(36418.0), 36418);
  EXPECT_DOUBLE_EQ(vb::CDate(std::int32_t{-657434}), -657434);
  EXPECT_VB_ERROR(vb::CDate("31/04/1999"), vb::kTypeMismatch);
  EXPECT_VB_ERROR(vb::CDate("36418"), vb::kTypeMismatch);
  EXPECT_VB_ERROR(vb::CDate(2958466.0), vb::kOverflow);
  EXPECT_VB_ERROR(vb::CDate(Variant::Null()), vb::kInvalidUseOfNull);
}

// Each row gives two answers, one for each separator. "1E400" is not numeric because an overflow
// counts as a failure, and the word "Vrai" is not although the boolean true is.
TEST(IsNumeric, TellsWhetherCDblWouldSucceed) {
  const struct {
    Variant value;
    bool with_comma;
    bool with_point;
  } cases[] = {
      {"12,5", true, false}, {"12.5", false, true}, {" 3 ", true, true},   {"&H1F", true, true},
      {"", false, false},    {" ", false, false},   {"1E400", false, false}, {"Vrai", false, false},
      {"12abc", false, false}, {Variant(), true, true}, {Variant::Null(), false, false},
      {std::int16_t{0}, true, true}, {true, true, true},
  };
  // The comma lives in the inner block and ends before the point is set, so the two settings never
  // overlap within a row.
  for (const auto& c : cases) {
    {
      const test_support::ScopedDecimalSeparator comma(',');
      EXPECT_EQ(vb::IsNumeric(c.value), c.with_comma) << c.value << " with ','";
    }
    const test_support::ScopedDecimalSeparator point('.');
    EXPECT_EQ(vb::IsNumeric(c.value), c.with_point) << c.value << " with '.'";
  }
}

}  // namespace
