#pragma once
// A test-only fault point. Every write, rename and fsync that this layer makes is counted;
// when the environment variable CATALOGUE_KILL_AT holds a number k >= 1, the process kills
// itself with SIGKILL just before its k-th such call, so that a test can prove a save
// crash-safe at every point in turn. CATALOGUE_SLOW_MS = m makes each such call wait m
// milliseconds first, so that a test can meet a save while it runs. Without the variables
// nothing but the count happens.

#include <cstdint>

namespace platform::files {

// How many writes, renames and fsyncs this process has made so far.
std::int64_t FaultPointCalls();

}  // namespace platform::files
