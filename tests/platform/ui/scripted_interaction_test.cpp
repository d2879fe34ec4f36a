// The scripted interaction fails the test on a box it does not expect and on an answer
// left unused; the main of every test program fails it on any box without a script.

#include "platform/app/interaction.h"
#include "test_support/scripted_interaction.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using platform::app::Answer;
using platform::app::Buttons;
using platform::app::Icon;

// These tests provoke failures on purpose and check the text of each one. The macro catches the
// failure raised inside its block and needs exactly one, containing the given text. Scripts are
// created within the block, so that what they report on ending is caught as well. The last test
// takes the ordinary path, where the answers fit the boxes.
TEST(ScriptedInteraction, AnUnexpectedBoxFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        test_support::ScriptedInteraction script;
        platform::app::MsgBox("Le fichier à importer n'est pas présent...");
      },
      "unexpected box: \"Le fichier à importer n'est pas présent...");
}

// The surprising box does not use up the waiting answer: the open dialog still receives its path
// afterwards. Without that call, the unused answer would raise a second failure and the macro
// would reject the pair.
TEST(ScriptedInteraction, ABoxOfAnotherKindThanExpectedFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        test_support::ScriptedInteraction script;
        script.ExpectOpenFile("C:\\X.CAT");
        platform::app::MsgBox("surprise");
        EXPECT_EQ(platform::app::CurrentInteraction().OpenFileName({}), "C:\\X.CAT");
      },
      "unexpected box: \"surprise\" (title \"\") (expected the open dialog \"C:\\X.CAT\")");
}

// No box is shown here; the failure comes when the script ends with its answer still waiting.
TEST(ScriptedInteraction, AnAnswerLeftUnusedFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        test_support::ScriptedInteraction script;
        script.ExpectMenuChoice("Nouvelle Famille");
      },
      "expected pop-up menu \"Nouvelle Famille\" never shown");
}

TEST(ScriptedInteraction, WithoutAScriptTheMainFailsTheTestOnAnyBox) {
  EXPECT_NONFATAL_FAILURE(platform::app::MsgBox("sans script"), "box without a script: \"sans script\"");
  EXPECT_NONFATAL_FAILURE(platform::app::CurrentInteraction().PrinterSetup(), "printer set-up without a script");
}

TEST(ScriptedInteraction, AnswersTheBoxesInTurnAndRecordsThem) {
  test_support::ScriptedInteraction script;
  script.ExpectBox("Mémoriser ?", Answer::No).ExpectInput("Nom de la famille", "Murs");
  EXPECT_EQ(platform::app::MsgBox("Mémoriser ?", Buttons::YesNo, Icon::Question, "Titre"), Answer::No);
  EXPECT_EQ(platform::app::InputBox("Nom de la famille"), "Murs");
  ASSERT_EQ(script.Shown().size(), 2u);
  EXPECT_EQ(script.Shown()[0].title, "Titre");
  // The expectation named neither title nor icon; they are recorded when the box is shown, so they
  // can be compared afterwards.
  EXPECT_EQ(script.Shown()[0].icon, Icon::Question);
}

}  // namespace
