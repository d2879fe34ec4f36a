#include "platform/files/fault_point.h"

#include "fault_point_hook.h"

#include <utility>

namespace platform::files {

namespace {

std::int64_t calls = 0;

FaultPointAction& Action() {
  static FaultPointAction action;
  return action;
}

}  // namespace

std::int64_t FaultPointCalls() { return calls; }

void SetFaultPointAction(FaultPointAction action) { Action() = std::move(action); }

namespace detail {

void FaultPoint() {
  ++calls;
  if (const FaultPointAction& action = Action()) action(calls);
}

}  // namespace detail
}  // namespace platform::files
