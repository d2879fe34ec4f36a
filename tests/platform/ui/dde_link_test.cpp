// A form as a DDE source, a text box as a DDE client, and calls held until the program is
// idle.
#include "platform/app/program_identity.h"
#include "platform/dde/conversation.h"
#include "platform/ui/form.h"
#include "platform/ui/idle.h"
#include "platform/ui/text_box.h"
#include "platform/vb/events.h"
#include "test_support/isolated_links.h"
#include "test_support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::dde::Outcome;
using platform::ui::Form;
using platform::ui::TextBox;

// Source and client live in the same process, so a test drives one side and sees the effect on the
// other at once.
class DdeLinkTest : public testing::Test {
 protected:
  DdeLinkTest() {
    platform::app::ProgramIdentity identity = platform::app::Identity();
    // The client addresses the source as "DOVRANE|PRINCIPALE": this file name, then the source
    // form's LinkTopic.
    identity.file_name = "DOVRANE";
    platform::app::SetIdentity(identity);
    source_.LinkTopic("PRINCIPALE");
    source_.LinkMode(platform::ui::vbLinkSource);
    // A nonzero cancel refuses the conversation. The flag is read at each opening, so a test can
    // change the answer midway.
    source_.OnLinkOpen = [this](std::int16_t& cancel) { cancel = refuse_link_ ? 1 : 0; };
    source_.OnLinkExecute = [this](const std::string& command, std::int16_t& cancel) {
      // Commands are recorded before the refusal is decided, so a refused one appears in the list
      // too.
      commands_.push_back(command);
      cancel = command == "REFUSE" ? 1 : 0;
    };
  }

  test_support::IsolatedLinks links_;
  Form source_{"principale"};
  Form client_form_{"client"};
  TextBox Support_Link{client_form_, "Support_Link"};
  bool refuse_link_ = false;
  std::vector<std::string> commands_;
};

TEST_F(DdeLinkTest, ALoadedSourceFormAnswersThroughItsEventsAndStopsServingWhenUnloaded) {
  EXPECT_FALSE(source_.LinkServing());  // not loaded yet
  source_.Load();
  ASSERT_TRUE(source_.LinkServing());

  Support_Link.LinkTopic("DOVRANE|PRINCIPALE");
  // Setting the mode to manual is what opens the conversation, so the topic has to be set first.
  ASSERT_EQ(Support_Link.LinkMode(platform::ui::vbLinkManual), Outcome::kAcknowledged);
  EXPECT_EQ(Support_Link.LinkMode(), platform::ui::vbLinkManual);
  EXPECT_EQ(Support_Link.LinkExecute("RAPPEL;X.CAT"), Outcome::kAcknowledged);
  EXPECT_EQ(Support_Link.LinkExecute("REFUSE"), Outcome::kRefused);
  Support_Link.LinkMode(platform::ui::vbLinkNoLink);
  // With the link closed the command never reaches the source, which is why commands_ holds two
  // entries and not three.
  EXPECT_EQ(Support_Link.LinkExecute("RAPPEL;X.CAT"), Outcome::kBroken);
  EXPECT_EQ(commands_, (std::vector<std::string>{"RAPPEL;X.CAT", "REFUSE"}));

  refuse_link_ = true;
  EXPECT_EQ(Support_Link.LinkMode(platform::ui::vbLinkManual), Outcome::kRefused);
  // A refused opening leaves the client without a link instead of in the mode it asked for.
  EXPECT_EQ(Support_Link.LinkMode(), platform::ui::vbLinkNoLink);

  source_.Unload();
  EXPECT_FALSE(source_.LinkServing());
  EXPECT_EQ(Support_Link.LinkMode(platform::ui::vbLinkManual), Outcome::kNoServer);
}

TEST_F(DdeLinkTest, AFormWithoutExecuteHandlerRefusesEveryCommand) {
  // Removes the handler set by the fixture; the conversation still opens, but commands are
  // refused.
  source_.OnLinkExecute = nullptr;
  source_.Load();
  Support_Link.LinkTopic("DOVRANE|PRINCIPALE");
  ASSERT_EQ(Support_Link.LinkMode(platform::ui::vbLinkManual), Outcome::kAcknowledged);
  EXPECT_EQ(Support_Link.LinkExecute("FERMER;X.CAT"), Outcome::kRefused);
}

TEST(IdleCallTest, RunsAfterTheCurrentEventAndOnlyOnceTheModalWindowHasClosed) {
  test_support::ScriptedInteraction boxes;
  Form dialog{"dialogue"};
  std::vector<std::string> order;
  bool closed = false;
  boxes.WhenShown("dialogue", [&] {
    platform::ui::CallWhenIdle([&] { order.push_back(closed ? "after" : "inside"); });
    // Gives the held call many chances to run too early. If it did, "inside" would come first in
    // the order.
    for (int k = 0; k < 20; ++k) platform::vb::DoEvents();
    order.push_back("closing");
    closed = true;
    dialog.Unload();
  });
  dialog.Show(platform::ui::vbModal);
  // Stops as soon as both entries are there, and after 20 rounds at the latest, so a call that
  // never comes fails the test instead of hanging it.
  for (int k = 0; k < 20 && order.size() < 2; ++k) platform::vb::DoEvents();
  EXPECT_EQ(order, (std::vector<std::string>{"closing", "after"}));
}

}  // namespace
