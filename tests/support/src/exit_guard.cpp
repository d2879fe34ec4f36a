#include "test_support/exit_guard.h"

#include "platform/app/exit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace test_support {

namespace {

// The test (or, in its set-up or tear-down, the suite) that is running; "" between tests.
std::string RunningTest() {
  const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
  if (const testing::TestInfo* test = tests.current_test_info()) {
    return std::string(test->test_suite_name()) + "." + test->name();
  }
  if (const testing::TestSuite* suite = tests.current_test_suite()) return suite->name();
  return "";
}

// Run by exit and quick_exit: the end of the process cannot be refused, only made a failure.
void FailAnEndDuringATest() {
  const std::string test = RunningTest();
  if (test.empty()) return;
  std::printf("[  FAILED  ] the process ended inside the test %s\n", test.c_str());
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

void GuardExits() {
  platform::app::InstallExitHook([](int exit_code) {
    ADD_FAILURE() << "the program ended (exit code " << exit_code << ") inside the test " << RunningTest();
  });
  std::atexit(FailAnEndDuringATest);
  std::at_quick_exit(FailAnEndDuringATest);
}

}  // namespace test_support
