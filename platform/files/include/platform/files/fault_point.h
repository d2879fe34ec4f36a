#pragma once
// A test-only fault point. Every write, rename and fsync that this layer makes is counted
// and first handed, with its number from 1, to the action that a test may set: so that a
// test can kill the process just before one of them and prove a save crash-safe at every
// point in turn, or slow each of them down to meet a save while it runs. Without an action
// nothing but the count happens; the programs themselves never set one.

#include <cstdint>
#include <functional>

namespace platform::files {

// How many writes, renames and fsyncs this process has made so far.
std::int64_t FaultPointCalls();

using FaultPointAction = std::function<void(std::int64_t call)>;
void SetFaultPointAction(FaultPointAction action);

// Makes the call of that number fail as on a full disk (0: none), so that a test can prove
// that a failed write at each point in turn leaves the data whole. The fsync of a folder
// after a rename, whose failure loses nothing, is then skipped.
void SetFaultPointFailure(std::int64_t call);

}  // namespace platform::files
