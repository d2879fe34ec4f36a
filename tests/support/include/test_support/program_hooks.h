#pragma once
// The hooks of a program started by a test, set from the environment that the test gives
// it. Only the tests' builds of the programs read it (program_hooks_at_start.cpp); the
// shipped programs leave these variables alone.
//   CATALOGUE_BOX_JOURNAL: a file that every message box is appended to as a line
//     "<title>|<text>" (CR written "\r"); the box gets its first button without being shown.
//   CATALOGUE_KILL_AT = k >= 1: the process kills itself (SIGKILL) just before its k-th
//     write, rename or fsync of the files layer.
//   CATALOGUE_SLOW_MS = m: each of those waits m milliseconds first.

namespace test_support {

inline constexpr const char* kBoxJournalVariable = "CATALOGUE_BOX_JOURNAL";
inline constexpr const char* kKillAtVariable = "CATALOGUE_KILL_AT";
inline constexpr const char* kSlowMillisecondsVariable = "CATALOGUE_SLOW_MS";

// Sets the hooks that the environment asks for; the others are left as they are.
void InstallProgramHooks();

}  // namespace test_support
