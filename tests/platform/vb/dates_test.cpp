/*
 * Pins down date serials, doubles whose whole part counts days from 30 December 1899 and whose
 * fraction is the time of day. The tests build serials with DateSerial and TimeSerial, take them
 * apart with the functions from Year to Second, and send them through text with ShortDate and
 * ParseDate, so that an error in one direction shows up in the other. Calls that must fail are
 * checked for their exact error code.
 */
#include "platform/vb/dates.h"

#include "test_support/expect_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace vb = platform::vb;

// The sum for 1 March 1900: 31 December 1899 is 1, January adds 31 and February 28, and one more
// day gives 61. The last two lines fix both ends of the range.
TEST(DateSerial, CountsDaysFrom30December1899) {
  EXPECT_EQ(vb::DateSerial(1899, 12, 30), 0);
  EXPECT_EQ(vb::DateSerial(1899, 12, 31), 1);
  EXPECT_EQ(vb::DateSerial(1900, 3, 1), 61);  // 1900 is no leap year
  EXPECT_EQ(vb::DateSerial(1999, 9, 15), 36418);
  EXPECT_EQ(vb::DateSerial(2000, 1, 1), 36526);
  EXPECT_EQ(vb::DateSerial(100, 1, 1), -657434);
  EXPECT_EQ(vb::DateSerial(9999, 12, 31), 2958465);
}

TEST(DateSerial, CarriesMonthsAndDaysOutOfRange) {
  // Month 0 is December of the year before and day 0 the last day of the month before. Month -11
  // of 2024 therefore counts back from December 2023 to January 2023, and day 366 of January 2024
  // is 31 December because that year is a leap year.
  const struct {
    int year, month, day;
    int same_year, same_month, same_day;
  } cases[] = {
      {2024, 13, 1, 2025, 1, 1},   {2024, 3, 0, 2024, 2, 29},   {2023, 3, 0, 2023, 2, 28},
      {2024, 0, 1, 2023, 12, 1},   {2024, -11, 1, 2023, 1, 1},  {2024, -12, 1, 2022, 12, 1},
      {2023, 1, -1, 2022, 12, 30}, {2024, 2, 30, 2024, 3, 1},   {2024, 1, 366, 2024, 12, 31},
      {2024, 25, 1, 2026, 1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vb::DateSerial(c.year, c.month, c.day), vb::DateSerial(c.same_year, c.same_month, c.same_day))
        << c.year << "-" << c.month << "-" << c.day;
  }
  EXPECT_VB_ERROR(vb::DateSerial(10000, 1, 1), vb::kInvalidCall);
}

TEST(DateParts, RoundTripThroughDateSerialAndShortDate) {
  // Runs from 1 January 100 to 31 December 9999. The step of 997 days keeps the loop short, yet
  // lands on varying days and months. ASSERT stops at the first bad serial instead of reporting
  // thousands.
  for (double serial = -657434; serial < 2958466; serial += 997) {
    ASSERT_EQ(vb::DateSerial(vb::Year(serial), vb::Month(serial), vb::Day(serial)), serial);
    ASSERT_EQ(vb::ParseDate(vb::ShortDate(serial)), serial) << vb::ShortDate(serial);
  }
}

TEST(DateParts, TimeOfDayIsTheFractionRoundedToTheSecond) {
  const double serial = vb::DateSerial(2024, 2, 29) + vb::TimeSerial(13, 45, 30);
  EXPECT_EQ(vb::Year(serial), 2024);
  EXPECT_EQ(vb::Month(serial), 2);
  EXPECT_EQ(vb::Day(serial), 29);
  EXPECT_EQ(vb::Hour(serial), 13);
  EXPECT_EQ(vb::Minute(serial), 45);
  EXPECT_EQ(vb::Second(serial), 30);

  // 86399.7 seconds round to 86400, a full day, so the rounding has to carry into the date as well
  // as the hour. Otherwise the result would be 31 December at 00:00, a day too early.
  const double almost_midnight = vb::DateSerial(2023, 12, 31) + 86399.7 / 86400;
  EXPECT_EQ(vb::ShortDate(almost_midnight), "01/01/2024");
  EXPECT_EQ(vb::Hour(almost_midnight), 0);
  EXPECT_EQ(vb::Second(almost_midnight), 0);
}

TEST(DateParts, DayBefore1899KeepsItsTimeAsAPositiveFraction) {
  // -1.25 is 29 December 1899 at 06:00, not 28 December at 18:00.
  EXPECT_EQ(vb::ShortDate(-1.25), "29/12/1899");
  EXPECT_EQ(vb::Hour(-1.25), 6);
}

TEST(DateParts, SerialOutsideTheYears100To9999IsAnOverflow) {
  EXPECT_VB_ERROR(vb::Year(3e6), vb::kOverflow);
  EXPECT_VB_ERROR(vb::ShortDate(-1e9), vb::kOverflow);
  // NaN compares false with both limits, so a test for "too low or too high" would let it through.
  EXPECT_VB_ERROR(vb::Hour(NAN), vb::kOverflow);
}

TEST(TimeSerial, CarriesPastADay) {
  EXPECT_DOUBLE_EQ(vb::TimeSerial(12, 0, 0), 0.5);
  EXPECT_DOUBLE_EQ(vb::TimeSerial(25, 0, 0), 1 + 1.0 / 24);
  EXPECT_DOUBLE_EQ(vb::TimeSerial(0, 90, 0), 1.5 / 24);
}

TEST(DateDiffDays, CountsDayBoundariesNotPeriodsOf24Hours) {
  // The result is the whole day of the second argument minus that of the first. From 0.9 to 1.1
  // only 0.2 of a day passes, but midnight lies between, which gives 1.
  const double day = vb::DateSerial(2024, 1, 1);
  EXPECT_EQ(vb::DateDiffDays(day + 0.9, day + 1.1), 1);
  EXPECT_EQ(vb::DateDiffDays(day + 0.1, day + 0.9), 0);
  EXPECT_EQ(vb::DateDiffDays(day + 0.1, day + 1.9), 1);
  EXPECT_EQ(vb::DateDiffDays(day + 3, day), -3);
  EXPECT_EQ(vb::DateDiffDays(vb::DateSerial(2023, 12, 31), vb::DateSerial(2024, 12, 31)), 366);
}

struct ParseCase {
  std::string text;
  std::optional<double> expected;
};

// Two-digit years up to 29 belong to the 2000s and those from 30 to the 1900s. Days are checked
// against the length of their month, and a time needs at least hours and minutes.
TEST(ParseDate, ReadsDayMonthYearWithAnOptionalTime) {
  const double september15 = 36418;
  const std::vector<ParseCase> cases = {
      {"15/09/1999", september15},
      {" 15/09/1999 ", september15},
      {"1/2/2003", vb::DateSerial(2003, 2, 1)},
      {"15/09/99", september15},
      {"15/09/29", vb::DateSerial(2029, 9, 15)},
      {"15/09/30", vb::DateSerial(1930, 9, 15)},
      {"01/01/00", vb::DateSerial(2000, 1, 1)},
      {"29/02/2024", vb::DateSerial(2024, 2, 29)},
      {"15/09/1999 18:00", september15 + 0.75},
      {"15/09/1999  06:30:36", september15 + vb::TimeSerial(6, 30, 36)},
      {"29/02/2023", std::nullopt},
      {"31/04/1999", std::nullopt},
      {"00/01/2000", std::nullopt},
      {"15/13/2000", std::nullopt},
      {"15/00/2000", std::nullopt},
      {"15/09/1999 24:00", std::nullopt},
      {"15/09/1999 10:60", std::nullopt},
      {"15/09/1999 10", std::nullopt},
      {"15/09/1999 10:30:", std::nullopt},
      {"15/09/1999x", std::nullopt},
      {"15-09-1999", std::nullopt},
      {"15/09/199", std::nullopt},
      {"15/09/0099", std::nullopt},
      {"15/09", std::nullopt},
      {"36418", std::nullopt},
      {"", std::nullopt},
      {"abc", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vb::ParseDate(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(vb::IsDate(c.text), c.expected.has_value()) << '"' << c.text << '"';
  }
}

TEST(Clock, TodayIsTheMidnightBeforeNow) {
  // Today is read on both sides of Now, so the test still holds if midnight passes between the
  // calls.
  const double today = vb::Today();
  const double now = vb::Now();
  const double today_after = vb::Today();
  EXPECT_EQ(today, std::floor(today));
  EXPECT_GE(now, today);
  EXPECT_LT(now, today_after + 1);
  EXPECT_GE(vb::Year(now), 2024);
}

}  // namespace
