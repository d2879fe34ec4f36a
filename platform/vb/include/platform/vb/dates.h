#pragma once
// Dates as serial day numbers: day 0 is 30 December 1899, the time of day is the fraction
// (before that day too: -1.25 is 29 December 1899 at 06:00). Dates run from 1 January 100
// to 31 December 9999: a serial outside them throws Error 6.

#include <optional>
#include <string>

namespace platform::vb {

// The serial of a calendar date; months and days out of range carry over as the
// language does (DateSerial(2024, 13, 1) is 1 January 2025); a result outside the
// range of dates throws Error 5.
double DateSerial(int year, int month, int day);

double TimeSerial(int hour, int minute, int second);

// Today at midnight, and now, from the system clock in local time.
double Today();
double Now();

int Year(double date);
int Month(double date);
int Day(double date);
int Hour(double date);
int Minute(double date);
int Second(double date);

// Calendar days from `from` to `to` (DateDiff("d", from, to)).
int DateDiffDays(double from, double to);

// A date read from dd/mm/yyyy or dd/mm/yy (two-digit years 00-29 are 2000-2029, 30-99
// 1930-1999), optionally followed by a time hh:nn or hh:nn:ss; nothing when the text
// is no such date or names a day that does not exist.
std::optional<double> ParseDate(const std::string& text);
bool IsDate(const std::string& text);

// dd/mm/yyyy
std::string ShortDate(double date);

}  // namespace platform::vb
