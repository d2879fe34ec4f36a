/*
 * Checks Variant, a value that carries its kind with it. The kind follows from the C++ type it is
 * built from, while Null and Date have their own factory functions. Equality is strict about
 * kinds, whereas Compare puts values of different kinds in order, and the printed form makes the
 * failure messages of these tests readable.
 */
#include "platform/vb/variant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::vb::Compare;
using platform::vb::Variant;
using platform::vb::VarType;

TEST(Variant, KeepsTheKindOfItsValue) {
  const struct {
    Variant value;
    VarType kind;
    // Text holds no number even when it looks like one: "12" gives false and a NumberValue of 0.
    // True counts as -1.
    bool holds_number;
    double number;
  } cases[] = {
      {Variant(), VarType::Empty, false, 0},
      {Variant::Null(), VarType::Null, false, 0},
      {std::int16_t{-2}, VarType::Integer, true, -2},
      {std::int32_t{70000}, VarType::Long, true, 70000},
      {1.5f, VarType::Single, true, 1.5},
      {2.25, VarType::Double, true, 2.25},
      {Variant::Date(36418.5), VarType::Date, true, 36418.5},
      {"12", VarType::String, false, 0},
      {true, VarType::Boolean, true, -1},
      {false, VarType::Boolean, true, 0},
      {std::uint8_t{200}, VarType::Byte, true, 200},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.type(), c.kind) << c.value;
    EXPECT_EQ(c.value.HoldsNumber(), c.holds_number) << c.value;
    EXPECT_EQ(c.value.NumberValue(), c.number) << c.value;
  }
  EXPECT_EQ(Variant(std::string("AIN")).StringValue(), "AIN");
}

TEST(Variant, EqualityNeedsTheSameKind) {
  const Variant zeros[] = {Variant(), Variant::Null(), std::int16_t{0}, std::int32_t{0}, 0.0f,
                           0.0,       Variant::Date(0), "",             false,           std::uint8_t{0}};
  // Ten kinds of zero or nothing, each compared with all the others. Only the diagonal may be
  // equal, so Null equals Null, but Integer 0 differs from Long 0.
  for (std::size_t i = 0; i < std::size(zeros); ++i) {
    for (std::size_t j = 0; j < std::size(zeros); ++j) {
      EXPECT_EQ(zeros[i] == zeros[j], i == j) << zeros[i] << " == " << zeros[j];
    }
  }
  EXPECT_EQ(Variant(std::int16_t{5}), Variant(std::int16_t{5}));
  EXPECT_FALSE(Variant(std::int16_t{5}) == Variant(std::int16_t{6}));
  EXPECT_EQ(Variant("é"), Variant(std::string("é")));
}

struct CompareCase {
  Variant a;
  Variant b;
  int order;
};

// Null comes below even -1e300. Empty takes the side of its partner, equal to 0 against a number
// and to "" against a text. Texts compare byte by byte, so "10" is below "9", "B" below "a", and
// "é" above "f" because its first UTF-8 byte is 0xC3.
TEST(Variant, CompareOrdersNumbersBelowTextsAndTextsByBytes) {
  const std::vector<CompareCase> cases = {
      {std::int16_t{1}, 2.5, -1},
      {2.5, std::int16_t{1}, 1},
      {std::int32_t{3}, 3.0f, 0},
      {1e9, "0", -1},
      {"0", 1e9, 1},
      {"10", "9", -1},
      {"B", "a", -1},
      {"é", "f", 1},
      {"abc", "abc", 0},
      {"ab", "abc", -1},
      {Variant(), std::int16_t{0}, 0},
      {Variant(), -1.0, 1},
      {Variant(), "", 0},
      {Variant(), "a", -1},
      {"a", Variant(), 1},
      {Variant(), Variant(), 0},
      {true, std::int16_t{0}, -1},
      {Variant::Date(2), std::int16_t{1}, 1},
      {Variant::Null(), -1e300, -1},
      {Variant::Null(), Variant(), -1},
      {"", Variant::Null(), 1},
      {Variant::Null(), Variant::Null(), 0},
  };
  // Compare has to return exactly -1, 0 or 1, not just a value of the right sign.
  for (const auto& c : cases) EXPECT_EQ(Compare(c.a, c.b), c.order) << c.a << " vs " << c.b;
}

// A Single prints with its own precision: 0.1f widened to double would show as 0.10000000149 when
// given enough digits.
TEST(Variant, PrintsKindAndValue) {
  const struct {
    Variant value;
    std::string text;
  } cases[] = {
      {std::int16_t{12}, "Integer(12)"}, {"AIN", "String(\"AIN\")"}, {Variant(), "Empty"},
      {Variant::Null(), "Null"},         {1.5, "Double(1.5)"},       {0.1f, "Single(0.1)"},
      {true, "Boolean(True)"},           {Variant::Date(36418.5), "Date(36418.5)"},
      {std::int32_t{-3}, "Long(-3)"},    {std::uint8_t{7}, "Byte(7)"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    out << c.value;
    EXPECT_EQ(out.str(), c.text);
  }
}

}  // namespace
