#pragma once
// The one way the program ends: at once, without running the release code of any object.
// A test installs a hook instead, which is told the exit code; ExitProgram then returns to
// its caller, so that the test can watch the program end without its own process ending.

#include <functional>

namespace platform::app {

using ExitHook = std::function<void(int exit_code)>;

// Ends the process with the code; with a hook installed, calls it and returns.
void ExitProgram(int exit_code);

// Installs a hook (an empty one removes it); returns the one that was installed.
ExitHook InstallExitHook(ExitHook hook);

}  // namespace platform::app
