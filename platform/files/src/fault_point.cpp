#include "platform/files/fault_point.h"

#include "fault_point_hook.h"

#include <csignal>
#include <cstdlib>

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

}  // namespace

std::int64_t FaultPointCalls() { return calls; }

namespace detail {

void FaultPoint() {
  if (++calls == KillAt()) std::raise(SIGKILL);
}

}  // namespace detail
}  // namespace platform::files
