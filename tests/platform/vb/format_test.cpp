/*
 * Checks Format, which turns a value into text through a pattern of digits, sections or date
 * parts. The number tests run once with a comma and once with a point as the regional decimal
 * separator, from one table written with commas. Text is first read as a number or a date, as the
 * pattern requires, and comes back unchanged when it can't be read.
 */
#include "platform/vb/conversion.h"

#include "test_support/scoped_decimal_separator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using platform::vb::Format;
using platform::vb::Variant;

struct FormatCase {
  Variant value;
  std::string pattern;
  std::string with_comma;  // the same text with "." under a point locale
};

class FormatUnderBothSeparators : public testing::TestWithParam<char> {};

// Sections split by ";" serve positive, negative and zero values in that order. A negative section
// supplies its own sign, so -1.5 under "(0.00)" gives "(1,50)" with no minus. A "#" drops a digit
// that isn't needed, and with it a separator left at the end: 1.0 under "0.#" gives "1".
TEST_P(FormatUnderBothSeparators, NumberPatterns) {
  const char separator = GetParam();
  const test_support::ScopedDecimalSeparator regional(separator);
  const std::vector<FormatCase> cases = {
      {1.1, "0.0", "1,1"},
      {2.5, "0.00", "2,50"},
      {2.345, "0.00", "2,35"},  // rounded on the decimal digits, not on the binary value
      {0.125, "0.00", "0,13"},
      {-0.125, "0.00", "-0,13"},
      {2.5, "0", "3"},  // halves away from zero, unlike CInt
      {3.5, "0", "4"},
      {-2.5, "0", "-3"},
      {9.996, "0.00", "10,00"},
      {0.999, "0.0", "1,0"},
      {1234567.891, "0.00", "1234567,89"},
      {1e20, "0", "100000000000000000000"},
      {0.1f, "0.00", "0,10"},
      {std::int16_t{12}, "0.0", "12,0"},
      {true, "0", "-1"},
      {1.25, "0.#", "1,3"},
      {1.0, "0.#", "1"},
      {0.04, "0.#", "0"},
      {0.5, "#.##", ",5"},
      {std::int16_t{7}, "00", "07"},
      {0.5, "00", "01"},
      {std::int32_t{123}, "00", "123"},
      {std::int16_t{0}, "00", "00"},
      {1.5, "0.00;-0.00;0", "1,50"},
      {-1.5, "0.00;-0.00;0", "-1,50"},
      {0.0, "0.00;-0.00;0", "0"},
      {std::int16_t{0}, "0.00;-0.00;0", "0"},
      {-1.5, "0.00;(0.00)", "(1,50)"},
      {-1.5, "0.0;;-", "-1,5"},  // an empty section takes the first one's form
      {0.0, "0.0;;-", "-"},
      {3.0, "0 m", "3 m"},
  };
  for (const auto& c : cases) {
    std::string expected = c.with_comma;
    // Safe to replace each comma, since no expected text uses one for anything but the decimals.
    if (separator == '.') std::replace(expected.begin(), expected.end(), ',', '.');
    EXPECT_EQ(Format(c.value, c.pattern), expected) << c.value << " \"" << c.pattern << '"';
  }
}

TEST_P(FormatUnderBothSeparators, WithoutPatternGivesCStr) {
  const char separator = GetParam();
  const test_support::ScopedDecimalSeparator regional(separator);
  EXPECT_EQ(Format(1.5), std::string("1") + separator + "5");
  EXPECT_EQ(Format(std::int16_t{12}), "12");
  EXPECT_EQ(Format(false), "Faux");
  EXPECT_EQ(Format(Variant::Date(36418)), "15/09/1999");
  EXPECT_EQ(Format(Variant()), "");
  EXPECT_EQ(Format(Variant::Null()), "");
}

INSTANTIATE_TEST_SUITE_P(Separators, FormatUnderBothSeparators, testing::Values(',', '.'));

// Spaces around a number are ignored. The other separator makes the text unreadable as a number,
// so it is returned as it stands rather than as an error.
TEST(Format, TextIsFormattedAsTheNumberItReads) {
  {
    const test_support::ScopedDecimalSeparator comma(',');
    EXPECT_EQ(Format("12,5", "0.00"), "12,50");
    EXPECT_EQ(Format(" 3 ", "00"), "03");
    EXPECT_EQ(Format("12.5", "0.00"), "12.5");
  }
  // Created after the block above has ended, so the two separator objects never overlap.
  const test_support::ScopedDecimalSeparator point('.');
  EXPECT_EQ(Format("12,5", "0.00"), "12,5");
  EXPECT_EQ(Format("abc", "0.00"), "abc");
  EXPECT_EQ(Format("", "0.00"), "");
}

TEST(Format, EmptyAndNullShowNothing) {
  // Empty is not treated as zero here, which would have given "0,00".
  EXPECT_EQ(Format(Variant(), "0.00"), "");
  EXPECT_EQ(Format(Variant::Null(), "0.00"), "");
  EXPECT_EQ(Format(Variant::Null(), "dd/mm/yyyy"), "");
}

TEST(Format, DatePatterns) {
  // 1 January 2024 is 45292, so 45296 is the 5th, and 0.75 of a day is 18:00. In the patterns "n"
  // stands for minutes, as "m" is the month.
  const double serial = 45296.75;  // 5 January 2024 18:00
  const std::vector<FormatCase> cases = {
      {Variant::Date(serial), "dd/mm/yyyy", "05/01/2024"},
      {Variant::Date(serial), "d/m/yy", "5/1/24"},
      {Variant::Date(serial), "hh:nn:ss", "18:00:00"},
      {Variant::Date(serial + 1.0 / 1440), "h:n", "18:1"},
      {Variant::Date(serial), "yyyy-mm-dd", "2024-01-05"},
      {Variant::Date(0), "dd/mm/yyyy", "30/12/1899"},
      {std::int32_t{36418}, "dd/mm/yyyy", "15/09/1999"},
      {"15/09/99", "dd/mm/yyyy", "15/09/1999"},
      {"15/09/1999 10:30", "hh:nn", "10:30"},
      {"n'importe", "dd/mm/yyyy", "n'importe"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format(c.value, c.pattern), c.with_comma) << c.value << " \"" << c.pattern << '"';
  }
}

// The pattern decides, not the kind of the value: digits show the serial, just as a date pattern
// turns the plain number 36418 into a day.
TEST(Format, NumberPatternOfADateFormatsItsSerial) {
  const test_support::ScopedDecimalSeparator comma(',');
  EXPECT_EQ(Format(Variant::Date(36418.5), "0.0"), "36418,5");
}

}  // namespace
