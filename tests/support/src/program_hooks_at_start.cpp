// Compiled into the tests' builds of the programs only: their hooks are set before main.
#include "test_support/program_hooks.h"

namespace {

[[maybe_unused]] const bool installed = (test_support::InstallProgramHooks(), true);

}  // namespace
