/*
 * Ends the process, or hands the exit code to the installed hook and returns.
 */
#include "platform/app/exit.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform::app {
namespace {

ExitHook& Installed() {
  static ExitHook hook;
  return hook;
}

}  // namespace

void ExitProgram(int exit_code) {
  // A copy, so the hook stays alive if it installs another while running.
  if (const ExitHook hook = Installed()) {
    hook(exit_code);
    return;
  }
  // _Exit need not write out stdio buffers, so they are flushed first.
  std::fflush(nullptr);
  std::_Exit(exit_code);
}

ExitHook InstallExitHook(ExitHook hook) { return std::exchange(Installed(), std::move(hook)); }

}  // namespace platform::app
