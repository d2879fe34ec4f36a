/*
 * Checks WholePart, which cuts a double down to a given integer type and returns nothing when the
 * result doesn't fit. The tables sit on both sides of each limit, because converting an
 * out-of-range double in C++ is undefined behaviour and has to be ruled out beforehand.
 */
#include "platform/vb/whole_part.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::vb::WholePart;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// One row for any integer width; the name identifies it when a check fails.
template <class Integer>
struct WholeCase {
  std::string name;
  double value;
  std::optional<Integer> expected;
};

// The largest 64-bit integer, two to the 63 minus 1, has no exact double and rounds up to two to
// the 63. A check for "at most the maximum" would thus admit a value one too large. Neighbouring
// doubles are 1024 apart just below that limit.
TEST(WholePart, SixtyFourBitsHoldOnlyWhatTheirRangeHolds) {
  const std::vector<WholeCase<std::int64_t>> cases = {
      {"NaN", kNaN, std::nullopt},
      {"plus infinity", kInfinity, std::nullopt},
      {"minus infinity", -kInfinity, std::nullopt},
      {"1e308", 1e308, std::nullopt},
      {"-1e308", -1e308, std::nullopt},
      {"two to the 63 (one past the largest)", 9223372036854775808.0, std::nullopt},
      {"largest double below two to the 63", 9223372036854774784.0, std::int64_t{9223372036854774784}},
      {"lowest", -9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
      {"next double below the lowest", -9223372036854777856.0, std::nullopt},
      {"a fraction goes toward zero", -2.75, std::int64_t{-2}},
      {"zero", 0.0, std::int64_t{0}},
  };
  for (const auto& c : cases) EXPECT_EQ(WholePart<std::int64_t>(c.value), c.expected) << c.name;
}

// The fraction is dropped before the limits apply, so 32767.9 still fits as 32767 and -32768.5 as
// -32768.
TEST(WholePart, SixteenAndThirtyTwoBitsStopAtTheirLimits) {
  const std::vector<WholeCase<std::int16_t>> courts = {
      {"largest", 32767.0, std::int16_t{32767}},
      {"largest plus a fraction", 32767.9, std::int16_t{32767}},
      {"largest plus one", 32768.0, std::nullopt},
      {"lowest", -32768.0, std::int16_t{-32768}},
      {"lowest minus a fraction", -32768.5, std::int16_t{-32768}},
      {"lowest minus one", -32769.0, std::nullopt},
      {"NaN", kNaN, std::nullopt},
  };
  for (const auto& c : courts) EXPECT_EQ(WholePart<std::int16_t>(c.value), c.expected) << c.name;
  const std::vector<WholeCase<std::int32_t>> longs = {
      {"largest", 2147483647.0, std::numeric_limits<std::int32_t>::max()},
      {"largest plus one", 2147483648.0, std::nullopt},
      {"lowest", -2147483648.0, std::numeric_limits<std::int32_t>::min()},
      {"lowest minus one", -2147483649.0, std::nullopt},
      {"infinity", kInfinity, std::nullopt},
  };
  for (const auto& c : longs) EXPECT_EQ(WholePart<std::int32_t>(c.value), c.expected) << c.name;
}

}  // namespace
