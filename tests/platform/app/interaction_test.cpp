// A message box goes to the installed service whatever the environment holds: the names of
// the tests' hooks set there by a user change nothing.
#include "platform/app/interaction.h"

#include "test_support/program_hooks.h"
#include "test_support/scripted_interaction.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using platform::app::Answer;
using platform::app::Buttons;

TEST(InteractionTest, AJournalNamedInTheEnvironmentTakesNoBox) {
  const test_support::TempFolder folder;
  const std::filesystem::path journal = folder.host() / "boites.txt";
  ::setenv(test_support::kBoxJournalVariable, journal.c_str(), 1);
  test_support::ScriptedInteraction boxes;
  boxes.ExpectBox("Voulez-vous continuer ?", Answer::No);
  const Answer answer = platform::app::MsgBox("Voulez-vous continuer ?", Buttons::YesNo);
  ::unsetenv(test_support::kBoxJournalVariable);
  EXPECT_EQ(answer, Answer::No);
  EXPECT_FALSE(std::filesystem::exists(journal));
}

}  // namespace
