#include "platform/process/shell.h"

#include "test_support/isolated_links.h"
#include "test_support/other_user.h"
#include "test_support/standin.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using platform::process::AppActivate;
using platform::process::Shell;
using platform::process::TaskId;
using test_support::StandIn;

class ShellTest : public testing::Test {
 protected:
  test_support::IsolatedLinks links_;
  test_support::TempFolder suite_;
  // Declared after the folder, because it is built from the folder's path.
  StandIn quivante_{suite_.host(), "QUIVANTE.EXE"};
};

TEST_F(ShellTest, PassesTheTextAfterTheFirstBlankAsOneArgumentWithoutAShell) {
  const std::vector<std::string> tails = {
      ";;;;Gestion des Départements;(Ventelia);Version 2.00.0016;05/03/2001;DOVRANE.EXE;",
      "RIEN",
      "  two leading blanks and  two  inner ones ",
      "$(touch injected) `touch injected` ; touch injected | cat > injected \"quoted\" 'x'",
  };
  for (std::size_t i = 0; i < tails.size(); ++i) {
    SCOPED_TRACE(tails[i]);
    // The blank added here is the one that ends the program's name. Further blanks belong to the
    // argument, so the third text must arrive with both of its leading ones.
    const TaskId task = Shell(suite_.windows("QUIVANTE.EXE") + " " + tails[i]);
    EXPECT_GT(task, 0);
    ASSERT_TRUE(quivante_.WaitForCommandLines(i + 1));
    EXPECT_EQ(quivante_.CommandLines().back(), tails[i]);
  }
  // A shell would have carried out the touch commands in the last text instead of passing them on.
  EXPECT_FALSE(std::filesystem::exists(suite_.host() / "injected"));
}

TEST_F(ShellTest, ProgramWithoutArgumentsGetsNone) {
  for (const std::string& line : {std::string("QUIVANTE.EXE"), std::string("QUIVANTE.EXE ")}) {
    SCOPED_TRACE(line);
    // Both rounds record an empty line, so the last entry alone would not prove a new start; the
    // number of entries does.
    const auto before = quivante_.CommandLines().size();
    EXPECT_GT(Shell(suite_.windows(line)), 0);
    ASSERT_TRUE(quivante_.WaitForCommandLines(before + 1));
    EXPECT_EQ(quivante_.CommandLines().back(), "");
  }
}

TEST_F(ShellTest, FindsTheProgramWithoutRegardToCase) {
  EXPECT_GT(Shell(suite_.windows("quivante.exe") + " RIEN"), 0);
  ASSERT_TRUE(quivante_.WaitForCommandLines(1));
  EXPECT_EQ(quivante_.CommandLines().back(), "RIEN");
}

TEST_F(ShellTest, StartsNothingWithoutARunnableProgram) {
  suite_.Write("ZOLT_MP.EXE", "#!/bin/sh\ntouch started\n");
  // The file can be read but not run, so a failure here is due to the missing execute permission.
  chmod((suite_.host() / "ZOLT_MP.EXE").c_str(), 0644);
  std::filesystem::create_directory(suite_.host() / "DOSSIER.EXE");

  const std::vector<std::string> lines = {
      suite_.windows("ZEPHARIN.EXE") + " DEPARTEMENTS;C:\\A.CAT;C:\\B;",  // missing
      suite_.windows("ZOLT_MP.EXE") + " x;",                              // not executable
      suite_.windows("DOSSIER.EXE"),                                      // a folder
      "",
      " " + suite_.windows("QUIVANTE.EXE"),  // the program is the text before the first blank
  };
  for (const auto& line : lines) {
    SCOPED_TRACE(line);
    EXPECT_EQ(Shell(line), 0);
  }
  EXPECT_FALSE(std::filesystem::exists(suite_.host() / "started"));
  EXPECT_TRUE(quivante_.CommandLines().empty());
}

TEST_F(ShellTest, ActivatingATaskFailsOnceItHasEnded) {
  quivante_.Instruct({"window\tA propos de Dovrane"});
  const TaskId task = Shell(suite_.windows("QUIVANTE.EXE") + " ;;;;");
  ASSERT_GT(task, 0);
  // Activating before the window is there could fail for a reason that has nothing to do with the
  // task.
  ASSERT_TRUE(quivante_.WaitForEvent("ready"));

  EXPECT_TRUE(AppActivate(task));
  EXPECT_TRUE(quivante_.WaitForEvent("activate A propos de Dovrane"));

  ASSERT_EQ(kill(static_cast<pid_t>(task), SIGKILL), 0);
  // The signal returns before the process is gone, so the end is awaited before asking again.
  ASSERT_TRUE(StandIn::WaitForEnd(task));
  EXPECT_FALSE(AppActivate(task));
}

TEST_F(ShellTest, AnImportModuleCountsAsRunningUntilItHasWrittenItsTargetAndEnded) {
  StandIn zepharin(suite_.host(), "ZEPHARIN.EXE");
  // The pause keeps the program alive long enough to be seen running. It then writes to the file
  // named by the second field of its arguments, here DEPARTEMENTS_IMPORT.CAT.
  zepharin.Instruct({"sleep\t1000", "write\tfield:2"});
  const std::string arguments =
      "DEPARTEMENTS;" + suite_.windows("DEPARTEMENTS_IMPORT.CAT") + ";" + suite_.windows("DEP") + ";";
  const TaskId task = Shell(suite_.windows("ZEPHARIN.EXE") + " " + arguments);
  ASSERT_GT(task, 0);
  EXPECT_TRUE(AppActivate(task));

  ASSERT_TRUE(StandIn::WaitForEnd(task));
  EXPECT_FALSE(AppActivate(task));
  EXPECT_EQ(suite_.Read("DEPARTEMENTS_IMPORT.CAT"), arguments);
  // Zero is what Shell returns when it started nothing, so it must never count as a running task.
  EXPECT_FALSE(AppActivate(0));
}

}  // namespace

// A process of another user refuses the signal that asks whether it runs: it runs all the
// same, for a user who may not signal it.
TEST(TaskState, AProcessOfAnotherUserRuns) {
  if (!test_support::CanActAsOtherUsers()) GTEST_SKIP() << "only root can act as two users";
  const pid_t other = test_support::StartAsUser(test_support::kUserA, "/bin/sleep", {"30"});
  ASSERT_GT(other, 0);
  // The question is asked as a second user, who has no right to signal the first one's process.
  // The answer comes back as a number and is checked here in the test.
  const int seen = test_support::RunAsUser(test_support::kUserB, [other] {
    return platform::process::TaskRunning(other) ? 1 : 0;
  });
  ::kill(other, SIGKILL);
  ::waitpid(other, nullptr, 0);
  EXPECT_EQ(seen, 1);
  // The process has been killed and waited for by now. Without the wait it would remain as an
  // ended process that still has its number.
  EXPECT_FALSE(platform::process::TaskRunning(other));
}
