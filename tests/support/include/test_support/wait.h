#pragma once
// A test's wait for what it expects, while its own event loop runs, so that a server of the
// test answers meanwhile.

#include "test_support/patience.h"

#include <chrono>
#include <functional>

namespace test_support {

// Runs the event loop until `done` holds; false when it did not within `patience`.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds patience = kNeverHappened);

}  // namespace test_support
