#pragma once
// The hooks of a program started by a test, set from the environment that the test gives
// it. Only the tests' builds of the programs read it (program_hooks_at_start.cpp); the
// shipped programs leave these variables alone.
//   CATALOGUE_BOX_JOURNAL: a file that every message box is appended to as a line
//     "<title>|<text>" (CR written "\r"); the box gets its first button without being shown.
//   CATALOGUE_KILL_AT = k >= 1: the process kills itself (SIGKILL) just before its k-th
//     write, rename or fsync of the files layer.
//   CATALOGUE_SLOW_MS = m: each of those waits m milliseconds first.
//   CATALOGUE_SCREEN_JOURNAL: a file that every box appends a line "<text>|<titles>" to,
//     the titles (";" after each) of the windows a person sees on the screen then.
//   CATALOGUE_USER_SCRIPT: a file of what a person does in the active window, one step a
//     line, run when the process gets SIGUSR1; "<file>.fait" is written once it has run.
//     Steps (fields separated by a TAB): "fiche" shows pane 0's record sheet with its
//     button unless it shows; "noeud <text>" clicks the first node of the tree whose text
//     holds that text, opening the nodes before it; "saisir <property> <text>" clicks the
//     sheet's field of that property and types the text over its own; "entree" presses
//     Enter in the window.

namespace test_support {

inline constexpr const char* kBoxJournalVariable = "CATALOGUE_BOX_JOURNAL";
inline constexpr const char* kKillAtVariable = "CATALOGUE_KILL_AT";
inline constexpr const char* kSlowMillisecondsVariable = "CATALOGUE_SLOW_MS";
inline constexpr const char* kScreenJournalVariable = "CATALOGUE_SCREEN_JOURNAL";
inline constexpr const char* kUserScriptVariable = "CATALOGUE_USER_SCRIPT";

// Sets the hooks that the environment asks for; the others are left as they are.
void InstallProgramHooks();

}  // namespace test_support
