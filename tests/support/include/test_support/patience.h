#pragma once
// How long a test waits for what it expects before it takes it as never happening: long
// enough for a slow machine under load, so that no test measures the machine.

#include <chrono>

namespace test_support {

inline constexpr std::chrono::seconds kNeverHappened{60};

}  // namespace test_support
