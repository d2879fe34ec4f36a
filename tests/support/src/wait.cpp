/*
 * Polls a condition about every 5 ms and runs the event loop in between, so that what the
 * condition waits for can happen on this same thread.
 */
#include "test_support/wait.h"

#include "platform/vb/events.h"

#include <thread>

namespace test_support {

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // The condition is tested before the clock, so one that already holds succeeds even with no
  // patience.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    platform::vb::DoEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace test_support
