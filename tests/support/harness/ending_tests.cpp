// Each test ends the process in one way before its end; the last one runs to its end.
#include "platform/app/exit.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(EndsEarly, ThroughTheProgramsExit) { platform::app::ExitProgram(0); }

TEST(EndsEarly, ThroughExit) { std::exit(0); }

TEST(EndsEarly, ThroughQuickExit) { std::quick_exit(0); }

TEST(EndsEarly, NotAtAll) { SUCCEED(); }

}  // namespace
