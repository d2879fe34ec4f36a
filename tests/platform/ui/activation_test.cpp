// Activation between the program's windows, and modal windows driven by the actions a
// test registers for them.

#include "platform/ui/command_button.h"
#include "platform/ui/form.h"
#include "platform/ui/simulated_user.h"
#include "platform/app/interaction.h"
#include "test_support/scripted_interaction.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform::ui;
using platform::app::Answer;

// Shared by the windows of this file and emptied before each Activation test. A test outside that
// fixture starts with whatever is left in it.
std::vector<std::string> journal;

// Logs its own activation, deactivation and unloading under its name, so one list shows the order
// of events across several windows.
struct Window : Form {
  explicit Window(const std::string& name) : Form(name) {
    OnActivate = [this] { journal.push_back(Name() + " activated"); };
    OnDeactivate = [this] { journal.push_back(Name() + " deactivated"); };
    // The cancel argument is left untouched, so the unload goes ahead.
    OnUnload = [this](std::int16_t&) { journal.push_back(Name() + " unloaded"); };
  }
  CommandButton ok{*this, "ok"};
};

class Activation : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  test_support::ScriptedInteraction script;
};

TEST_F(Activation, MovesBetweenTheProgramsWindows) {
  Window main("principale");
  Window chooser("feuil_catalogue_select");
  main.Show();
  chooser.Show();
  simulated_user::ClickWindow(main);
  // The window losing activation reports before the one gaining it, at both changes.
  EXPECT_EQ(journal, (std::vector<std::string>{"principale activated", "principale deactivated",
                                               "feuil_catalogue_select activated",
                                               "feuil_catalogue_select deactivated", "principale activated"}));
}

TEST_F(Activation, AMessageBoxLeavesTheActiveWindowAlone) {
  Window main("principale");
  main.Show();
  // Drops the "principale activated" of the first showing, so that an empty journal proves the box
  // caused no event.
  journal.clear();
  script.ExpectBox("Bibs app : 0");
  platform::app::MsgBox("Bibs app : 0");
  simulated_user::ProcessEvents();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(Form::ActiveForm(), &main);
}

TEST_F(Activation, AModalWindowReturnsWhenItsActionsCloseItAndItsOwnerIsActivatedAgain) {
  Window main("principale");
  Window dialog("feuil_impression");
  main.Show();
  bool shown_modally = false;
  // Registered before the showing because Show(vbModal) returns only once the window has closed.
  // The state is noted inside the actions, the only time the window is open.
  script.WhenShown("feuil_impression", [&] {
    shown_modally = dialog.Modal() && dialog.Visible() && Form::ActiveForm() == &dialog;
    dialog.Unload();
  });
  journal.clear();
  dialog.Show(vbModal);
  EXPECT_TRUE(shown_modally);
  EXPECT_FALSE(dialog.Loaded());
  EXPECT_EQ(journal, (std::vector<std::string>{"principale deactivated", "feuil_impression activated",
                                               "feuil_impression unloaded", "principale activated"}));
  EXPECT_EQ(Form::ActiveForm(), &main);
}

TEST_F(Activation, EachShowingRunsTheNextActionsAndBoxesInsideThemFollowTheScript) {
  Window dialog("feuil_image_select");
  std::vector<Answer> answers;
  // Boxes are answered in the order expected: the first showing takes "premier" with Yes, the
  // second takes "second" with No.
  script.ExpectBox("premier", Answer::Yes).ExpectBox("second", Answer::No);
  script.WhenShown("feuil_image_select", [&] {
    answers.push_back(platform::app::MsgBox("premier", platform::app::Buttons::YesNo));
    // Hiding is enough to end the modal showing, and it keeps the form loaded for the next one.
    dialog.Hide();
  });
  script.WhenShown("feuil_image_select", [&] {
    answers.push_back(platform::app::MsgBox("second", platform::app::Buttons::YesNo));
    dialog.Unload();
  });
  dialog.Show(vbModal);
  EXPECT_TRUE(dialog.Loaded());  // hidden, still loaded
  dialog.Show(vbModal);
  EXPECT_EQ(answers, (std::vector<Answer>{Answer::Yes, Answer::No}));
}

TEST_F(Activation, AModalWindowLeftOpenByItsActionsIsUnloaded) {
  Window dialog("feuil_impression");
  // Empty actions still count as actions, so the test does not fail here; the window is closed for
  // them.
  script.WhenShown("feuil_impression", [] {});
  dialog.Show(vbModal);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_FALSE(dialog.Loaded());
}

TEST(ActivationScript, AModalWindowWithoutActionsFailsTheTest) {
  Window dialog("feuil_multiple");
  // Passes only if the block raises exactly one nonfatal failure containing this text. The script
  // lives inside the block, so anything it reports on destruction is caught as well.
  EXPECT_NONFATAL_FAILURE(
      {
        test_support::ScriptedInteraction script;
        dialog.Show(vbModal);
      },
      "modal window without actions: feuil_multiple");
  EXPECT_FALSE(dialog.Visible());
}

}  // namespace
