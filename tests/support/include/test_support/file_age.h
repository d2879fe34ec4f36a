#pragma once
// Dates a file by calendar days, as the shared temporary folder's cleaning counts them: 0 is
// now, 1 is yesterday at noon, 2 the day before, and so on (local time).

#include <chrono>
#include <ctime>
#include <filesystem>

namespace test_support {

inline void DateDaysBefore(const std::filesystem::path& file, int days) {
  auto when = std::chrono::system_clock::now();
  if (days > 0) {
    const std::time_t now = std::chrono::system_clock::to_time_t(when);
    std::tm noon{};
    localtime_r(&now, &noon);
    noon.tm_mday -= days;
    noon.tm_hour = 12;
    noon.tm_min = noon.tm_sec = 0;
    noon.tm_isdst = -1;
    when = std::chrono::system_clock::from_time_t(std::mktime(&noon));
  }
  std::filesystem::last_write_time(file, std::chrono::file_clock::from_sys(when));
}

}  // namespace test_support
