#include "platform/process/suite_windows.h"

#include "platform/process/local_link.h"
#include "platform/vb/events.h"
#include "test_support/isolated_links.h"
#include "test_support/standin.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using platform::process::FindWindow;
using platform::process::Keystrokes;
using platform::process::Shell;
using platform::process::TaskId;
using platform::process::WindowAction;
using test_support::StandIn;

// The two spaces after the colon belong to the title. The near-miss checks below depend on them.
const std::string kLayoutTitle = "Gestionnaire de Rapports :  Mise en Forme Standard Ventelia";
const std::string kSpoolerTitle = "Visualisation du Rapport Gestion des Départements";

class SuiteWindowsTest : public testing::Test {
 protected:
  // The window instruction is given before the program starts, and the wait for "ready" keeps a
  // caller's lookup from racing the start. The checks are EXPECT because a function that returns a
  // value cannot use ASSERT.
  TaskId StartWithWindow(StandIn& program, const std::string& title) {
    program.Instruct({"window\t" + title});
    const TaskId task = Shell(suite_.windows(program.program().filename().string()) + " x;");
    EXPECT_GT(task, 0);
    EXPECT_TRUE(program.WaitForEvent("ready"));
    return task;
  }

  test_support::IsolatedLinks links_;
  test_support::TempFolder suite_;
  StandIn layout_{suite_.host(), "ZOLT_MP.EXE"};
  StandIn spooler_{suite_.host(), "ZOLT_SPL.EXE"};
};

TEST_F(SuiteWindowsTest, FindsAWindowOfAnotherProgramByItsExactTitle) {
  const TaskId layout = StartWithWindow(layout_, kLayoutTitle);
  const TaskId spooler = StartWithWindow(spooler_, kSpoolerTitle);

  const auto found_layout = FindWindow(kLayoutTitle);
  ASSERT_TRUE(found_layout);
  EXPECT_EQ(found_layout->task, layout);
  const auto found_spooler = FindWindow(kSpoolerTitle);
  ASSERT_TRUE(found_spooler);
  EXPECT_EQ(found_spooler->task, spooler);

  // Near misses that must not match: one space instead of two, a mere beginning of the title,
  // another letter case, and a trailing space.
  for (const std::string& near :
       {std::string("Gestionnaire de Rapports : Mise en Forme Standard Ventelia"),
        std::string("Gestionnaire de Rapports :  "),
        std::string("GESTIONNAIRE DE RAPPORTS :  MISE EN FORME STANDARD VENTELIA"),
        kLayoutTitle + " "}) {
    EXPECT_FALSE(FindWindow(near)) << near;
  }
}

TEST_F(SuiteWindowsTest, ActivationAndKeystrokesReachTheOwningProgram) {
  const TaskId task = StartWithWindow(layout_, kLayoutTitle);
  const auto window = FindWindow(kLayoutTitle);
  ASSERT_TRUE(window);

  EXPECT_TRUE(platform::process::ActivateWindow(*window));
  EXPECT_TRUE(platform::process::SendKeys(*window, Keystrokes::kAltSpaceEnter));
  ASSERT_TRUE(layout_.WaitForEvent("restore " + kLayoutTitle));
  EXPECT_TRUE(platform::process::SendKeys(*window, Keystrokes::kAltF4));
  ASSERT_TRUE(layout_.WaitForEvent("close " + kLayoutTitle));

  const std::vector<std::string> expected = {"activate " + kLayoutTitle, "restore " + kLayoutTitle,
                                             "close " + kLayoutTitle};
  const auto events = layout_.Events();
  // The log also holds earlier entries such as "ready", so only the last three are compared.
  EXPECT_EQ(std::vector<std::string>(events.end() - 3, events.end()), expected);

  // Its last window closed, the stand-in ends: the window is gone.
  ASSERT_TRUE(StandIn::WaitForEnd(task));
  EXPECT_FALSE(FindWindow(kLayoutTitle));
  EXPECT_FALSE(platform::process::ActivateWindow(*window));
  EXPECT_FALSE(platform::process::SendKeys(*window, Keystrokes::kAltF4));
}

TEST_F(SuiteWindowsTest, AProgramThatWasKilledLeavesNoWindowBehind) {
  const TaskId killed = StartWithWindow(layout_, kLayoutTitle);
  // SIGKILL cannot be caught, so the program gets no chance to remove its own window file.
  ASSERT_EQ(kill(static_cast<pid_t>(killed), SIGKILL), 0);
  ASSERT_TRUE(StandIn::WaitForEnd(killed));
  // The file is named after the task: task 4321 leaves win-4321.
  const auto left_behind = *platform::process::LinkFolder() / ("win-" + std::to_string(killed));
  ASSERT_TRUE(std::filesystem::exists(left_behind));

  const TaskId spooler = StartWithWindow(spooler_, kSpoolerTitle);
  EXPECT_FALSE(FindWindow(kLayoutTitle));
  // By now another window has been registered and a lookup made, and the dead program's file is
  // gone.
  EXPECT_FALSE(std::filesystem::exists(left_behind));
  const auto found = FindWindow(kSpoolerTitle);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->task, spooler);
}

TEST_F(SuiteWindowsTest, WindowsOfThisProgramAreFoundUnderTheirCurrentTitle) {
  std::vector<WindowAction> actions;
  platform::process::WindowRegistration window(
      "Gestion des Départements", [&](WindowAction action) { actions.push_back(action); });
  const auto found = FindWindow("Gestion des Départements");
  ASSERT_TRUE(found);
  // A task id is the process id, here that of the test itself.
  EXPECT_EQ(found->task, getpid());

  window.SetTitle("DOVRANE : Gestion des Départements");
  EXPECT_FALSE(FindWindow("Gestion des Départements"));
  const auto renamed = FindWindow("DOVRANE : Gestion des Départements");
  ASSERT_TRUE(renamed);

  // Like keystrokes, the request is only acted on once the event loop runs.
  EXPECT_TRUE(platform::process::SendKeys(*renamed, Keystrokes::kAltF4));
  EXPECT_TRUE(actions.empty());
  platform::vb::DoEvents();
  EXPECT_EQ(actions, std::vector<WindowAction>{WindowAction::kClose});
}

TEST_F(SuiteWindowsTest, AWindowWhoseRegistrationEndedIsNotFound) {
  {
    // The inner scope ends the registration before the lookup.
    platform::process::WindowRegistration window("Sélection dans un catalogue",
                                                 [](WindowAction) {});
  }
  EXPECT_FALSE(FindWindow("Sélection dans un catalogue"));
}

}  // namespace
