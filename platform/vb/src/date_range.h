#pragma once
// The range of the language's dates, 1 January 100 to 31 December 9999, as serials.

namespace platform::vb::detail {

constexpr double kFirstDate = -657434;
constexpr double kEndOfDates = 2958466;  // the day after the last

inline bool IsInDateRange(double serial) { return serial >= kFirstDate && serial < kEndOfDates; }

}  // namespace platform::vb::detail
