/*
 * Builds serial dates from calendar parts or text and takes them apart again. Both directions meet
 * in a count of days from 1970: DaysFromCivil leads to it and CivilFromDays back, with
 * kSerialOf1970 as the shift to serials. Split checks the range for the functions that read a
 * serial, DateSerial for those that build one. ParseDate goes both ways, building a serial and
 * reading its month back to find days the month does not have. The clock, read in local time, is
 * the only outside input.
 */
#include "platform/vb/dates.h"

#include "date_range.h"
#include "platform/vb/error.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <string_view>

namespace platform::vb {
namespace {

// The serial of 1 January 1970. It is added when building and subtracted when reading, so both
// sides must use the same value.
constexpr long long kSerialOf1970 = 25569;
constexpr long long kSecondsPerDay = 86400;

struct CivilDate {
  long long year;
  int month;
  int day;
};

// Days from 1 January 1970 in the proleptic Gregorian calendar (eras of 400 years).
long long DaysFromCivil(long long year, int month, int day) {
  // Years are counted from March, which puts the leap day at the end; January and February belong
  // to the year before.
  year -= month <= 2 ? 1 : 0;
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const long long year_of_era = year - era * 400;
  // With March as month 0, (153 * m + 2) / 5 is the number of days before the month: 31 for April
  // (m = 1), 61 for May (m = 2).
  const long long day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long long day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // 146097 days make an era of 400 years; 719468 is the distance from 1 March of year 0 to 1
  // January 1970.
  return era * 146097 + day_of_era - 719468;
}

CivilDate CivilFromDays(long long days) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long day_of_era = days - era * 146097;
  // Leap days are taken out before dividing by 365. Day 1460 is the leap day that closes the
  // fourth year: (1460 - 1) / 365 is 3, where 1460 / 365 would already give 4.
  const long long year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const long long day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const long long shifted_month = (5 * day_of_year + 2) / 153;
  const int day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
  const int month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
  return {year_of_era + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

struct DateParts {
  long long day_serial;
  int seconds_of_day;
};

// The day is the whole part of the serial, also before 1899 (-1.25 is 29 December 1899
// at 06:00); the time is rounded to the second.
DateParts Split(double date) {
  if (!detail::IsInDateRange(date)) Raise(kOverflow);
  long long day = static_cast<long long>(std::trunc(date));
  long long seconds = std::llround(std::fabs(date - static_cast<double>(day)) * kSecondsPerDay);
  // Rounding can fill the day: 1.999999 comes to 86400 seconds and becomes day 2 at 00:00:00, so
  // that no reader sees hour 24.
  if (seconds >= kSecondsPerDay) {
    ++day;
    seconds -= kSecondsPerDay;
  }
  return {day, static_cast<int>(seconds)};
}

CivilDate CivilOf(double date) { return CivilFromDays(Split(date).day_serial - kSerialOf1970); }

// Rounds down where C++ division rounds toward zero: -1 by 12 is -1, not 0. DateSerial needs this
// for months below 1.
long long FloorDivide(long long a, long long b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// Reads 1 to `max_digits` digits at `at`.
bool ReadNumber(std::string_view text, std::size_t& at, std::size_t max_digits, int& number) {
  const std::size_t start = at;
  number = 0;
  while (at < text.size() && at - start < max_digits && text[at] >= '0' && text[at] <= '9') {
    number = number * 10 + (text[at] - '0');
    ++at;
  }
  return at > start;
}

// Moves `at` only on a match, so an optional character can be tried without losing the place.
bool Expect(std::string_view text, std::size_t& at, char ch) {
  if (at >= text.size() || text[at] != ch) return false;
  ++at;
  return true;
}

std::optional<double> ParseTime(std::string_view text, std::size_t& at) {
  int hour = 0;
  int minute = 0;
  int second = 0;
  if (!ReadNumber(text, at, 2, hour) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, minute)) {
    return std::nullopt;
  }
  // Seconds may be missing, but a second colon must have digits after it: "12:30" passes, "12:30:"
  // does not.
  if (Expect(text, at, ':') && !ReadNumber(text, at, 2, second)) return std::nullopt;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return TimeSerial(hour, minute, second);
}

}  // namespace

double DateSerial(int year, int month, int day) {
  // Months outside 1 to 12 carry into the year: month 0 gives -1, so one year back and month 12.
  // The day is simply added to the first of the month, so day 0 is the last day of the month
  // before.
  const long long months = static_cast<long long>(month) - 1;
  const long long carried_year = year + FloorDivide(months, 12);
  const int month_of_year = static_cast<int>(months - FloorDivide(months, 12) * 12) + 1;
  const auto serial =
      static_cast<double>(DaysFromCivil(carried_year, month_of_year, 1) + kSerialOf1970 + (day - 1LL));
  if (!detail::IsInDateRange(serial)) Raise(kInvalidCall);
  return serial;
}

double TimeSerial(int hour, int minute, int second) {
  // Parts may exceed their usual range: 90 minutes are 5400 seconds, or 0.0625 of a day.
  const long long seconds = hour * 3600LL + minute * 60LL + second;
  return static_cast<double>(seconds) / kSecondsPerDay;
}

double Today() {
  const std::tm local = LocalNow();
  return DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

double Now() {
  // One reading of the clock serves both the date and the time; two readings could fall on either
  // side of midnight.
  const std::tm local = LocalNow();
  return DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         TimeSerial(local.tm_hour, local.tm_min, local.tm_sec);
}

int Year(double date) { return static_cast<int>(CivilOf(date).year); }
int Month(double date) { return CivilOf(date).month; }
int Day(double date) { return CivilOf(date).day; }
int Hour(double date) { return Split(date).seconds_of_day / 3600; }
int Minute(double date) { return Split(date).seconds_of_day / 60 % 60; }
int Second(double date) { return Split(date).seconds_of_day % 60; }

// Counts changes of day, not spans of 24 hours: from 23:00 to 01:00 the next day is 1.
int DateDiffDays(double from, double to) {
  return static_cast<int>(Split(to).day_serial - Split(from).day_serial);
}

std::optional<double> ParseDate(const std::string& text) {
  const std::string_view whole(text);
  const std::size_t first = whole.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  const std::string_view date = whole.substr(first, whole.find_last_not_of(' ') - first + 1);

  std::size_t at = 0;
  int day = 0;
  int month = 0;
  int year = 0;
  if (!ReadNumber(date, at, 2, day) || !Expect(date, at, '/') || !ReadNumber(date, at, 2, month) ||
      !Expect(date, at, '/')) {
    return std::nullopt;
  }
  const std::size_t year_at = at;
  // The result is not needed, because the count of digits below decides: two or four, nothing
  // else.
  ReadNumber(date, at, 4, year);
  const std::size_t year_digits = at - year_at;
  if (year_digits == 2) {
    // 29 becomes 2029 and 30 becomes 1930.
    year += year < 30 ? 2000 : 1900;
  } else if (year_digits != 4 || year < 100) {
    return std::nullopt;
  }
  if (month < 1 || month > 12 || day < 1) return std::nullopt;
  const double serial = DateSerial(year, month, day);
  // DateSerial carries extra days forward, so 31/04 comes back as 1 May and the month no longer
  // agrees.
  if (Month(serial) != month) return std::nullopt;  // 31/04, 29/02 of a common year

  if (at == date.size()) return serial;
  if (date[at] != ' ') return std::nullopt;
  at = date.find_first_not_of(' ', at);
  const auto time = ParseTime(date, at);
  if (!time || at != date.size()) return std::nullopt;
  return serial + *time;
}

bool IsDate(const std::string& text) { return ParseDate(text).has_value(); }

std::string ShortDate(double date) {
  const CivilDate civil = CivilOf(date);
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04lld", civil.day, civil.month, civil.year);
  return text;
}

}  // namespace platform::vb
