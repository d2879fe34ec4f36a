/*
 * Counts the calls of FaultPoint, runs the installed action on each, and reports failure for the
 * one call whose number was set.
 */
#include "platform/files/fault_point.h"

#include "fault_point_hook.h"

#include <utility>

namespace platform::files {

namespace {

std::int64_t calls = 0;
std::int64_t failing_call = 0;

FaultPointAction& Action() {
  static FaultPointAction action;
  return action;
}

}  // namespace

std::int64_t FaultPointCalls() { return calls; }

void SetFaultPointAction(FaultPointAction action) { Action() = std::move(action); }

void SetFaultPointFailure(std::int64_t call) { failing_call = call; }

namespace detail {

bool FaultPoint() {
  ++calls;
  if (const FaultPointAction& action = Action()) action(calls);
  // Calls count from 1, so the initial failing_call of 0 matches none.
  return calls == failing_call;
}

}  // namespace detail
}  // namespace platform::files
