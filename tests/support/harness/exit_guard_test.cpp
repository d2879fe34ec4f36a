// A test whose process ends before the test's end is reported failed, under its name.
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace {

struct Ending {
  // Full name, suite and test, used as the filter of the child run.
  const char* test;
  bool fails;
  const char* reported;  // what its output shows
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.test; }

class ExitGuard : public testing::TestWithParam<Ending> {
 protected:
  // Runs that one test of the ending tests; its output, and the status it ended with.
  std::string Run(const std::string& test, int& status) {
    const std::string output = (folder.host() / "output").string();
    // The ending test runs in a child process, so its exit cannot end this one.
    const pid_t child = fork();
    if (child == 0) {
      // Redirected before execl, because the new program inherits the open descriptor. _exit
      // leaves without running the exit handlers copied from the parent.
      if (freopen(output.c_str(), "w", stdout) == nullptr) _exit(126);
      const std::string filter = "--gtest_filter=" + test;
      // Returns only on failure, hence the 127 after it. The list is variadic, so its end needs a
      // null of pointer type.
      execl(ENDING_TESTS, "harness_ending_tests", filter.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    // The output is complete only once the child has ended.
    waitpid(child, &status, 0);
    return folder.Read("output");
  }

  test_support::TempFolder folder;
};

TEST_P(ExitGuard, ReportsATestThatEndsItsProcessAsFailed) {
  const Ending& ending = GetParam();
  int status = 0;
  const std::string output = Run(ending.test, status);
  // The exit code means something only for a normal exit, not for a death by signal.
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status) != 0, ending.fails) << output;
  // A failed launch also gives a nonzero status; the expected text tells it from a reported
  // failure.
  EXPECT_NE(output.find(ending.reported), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ExitGuard,
    testing::Values(
        Ending{"EndsEarly.ThroughTheProgramsExit", true,
               "the program ended (exit code 0) inside the test EndsEarly.ThroughTheProgramsExit"},
        Ending{"EndsEarly.ThroughExit", true, "[  FAILED  ] the process ended inside the test EndsEarly.ThroughExit"},
        Ending{"EndsEarly.ThroughQuickExit", true,
               "[  FAILED  ] the process ended inside the test EndsEarly.ThroughQuickExit"},
        Ending{"EndsEarly.NotAtAll", false, "[  PASSED  ] 1 test."}),
    [](const testing::TestParamInfo<Ending>& row) {
      // A parameter name cannot hold a dot: "EndsEarly.ThroughExit" gives "ThroughExit".
      const std::string test = row.param.test;
      return test.substr(test.find('.') + 1);
    });

}  // namespace
