#include "platform/files/fault_point.h"

#include "fault_point_hook.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace platform::files {

namespace {

std::int64_t calls = 0;

std::int64_t KillAt() {
  static const std::int64_t at = [] {
    const char* text = std::getenv("CATALOGUE_KILL_AT");
    return text == nullptr ? 0 : std::atoll(text);
  }();
  return at;
}

std::int64_t PauseMilliseconds() {
  static const std::int64_t pause = [] {
    const char* text = std::getenv("CATALOGUE_SLOW_MS");
    return text == nullptr ? 0 : std::atoll(text);
  }();
  return pause;
}

}  // namespace

std::int64_t FaultPointCalls() { return calls; }

namespace detail {

void FaultPoint() {
  if (++calls == KillAt()) std::raise(SIGKILL);
  if (PauseMilliseconds() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(PauseMilliseconds()));
}

}  // namespace detail
}  // namespace platform::files
