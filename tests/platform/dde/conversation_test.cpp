/*
 * Drives the client end of a DDE link against sources living in the same program. A Conversation
 * opens "application|topic" and sends commands, and RecordingSource notes what arrives and answers
 * as its flags say. The outcomes tell a missing server, a refusal and a broken link apart. Several
 * sources may serve one name, and a command then goes on to the next copy until one takes it.
 */
#include "platform/dde/conversation.h"
#include "platform/dde/source.h"

#include "platform/process/local_link.h"
#include "test_support/isolated_links.h"
#include "test_support/patience.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::dde::Conversation;
using test_support::kNeverHappened;
using platform::dde::Outcome;
using platform::dde::Source;

// A source that records what reaches it and answers as told.
class RecordingSource {
 public:
  // Both flags are read when a request arrives, so a test can change the answers while the source
  // is listening.
  bool accept_link = true;
  bool acknowledge = true;
  std::vector<std::string> topics;
  std::vector<std::string> commands;

  bool Listen(const std::string& application, const std::string& topic) {
    Source::Handlers handlers;
    // The handlers capture this, so the object must stay where it is while its source listens.
    handlers.link_open = [this](const std::string& linked) {
      topics.push_back(linked);
      return accept_link;
    };
    handlers.link_execute = [this](const std::string& command) {
      // The command is recorded before it is refused or throws, so the tests can see refused
      // commands too.
      commands.push_back(command);
      if (command == "THROW") throw std::runtime_error("handler failed");
      return acknowledge;
    };
    return source.Listen(application, topic, std::move(handlers));
  }

  // Declared last, the source is destroyed first, before the flags and lists its handlers use.
  // Tests also close it directly to end one copy.
  Source source;
};

// Opens a link of its own for a single command and drops it on return. If the opening fails, its
// outcome is returned and the command is not sent.
Outcome OpenAndExecute(const std::string& link_topic, const std::string& command) {
  Conversation conversation(kNeverHappened);
  const Outcome opened = conversation.Open(link_topic);
  return opened == Outcome::kAcknowledged ? conversation.Execute(command) : opened;
}

class ConversationTest : public testing::Test {
 protected:
  // The isolated links are set up before the source below and outlive it, since members are
  // destroyed in reverse order.
  test_support::IsolatedLinks links_;
  RecordingSource principale_;
};

TEST_F(ConversationTest, ExecuteIsAcknowledgedOrRefusedByTheSource) {
  ASSERT_TRUE(principale_.Listen("DOVRANE", "PRINCIPALE"));
  EXPECT_EQ(OpenAndExecute("DOVRANE|PRINCIPALE", "RAPPEL;C:\\ZOLTWIN\\DEPARTEMENTS.CAT"),
            Outcome::kAcknowledged);
  principale_.acknowledge = false;
  EXPECT_EQ(OpenAndExecute("DOVRANE|PRINCIPALE", "AUTRE;x"), Outcome::kRefused);
  // A failing handler is a refusal, and the source goes on serving.
  principale_.acknowledge = true;
  EXPECT_EQ(OpenAndExecute("DOVRANE|PRINCIPALE", "THROW"), Outcome::kRefused);
  EXPECT_EQ(OpenAndExecute("DOVRANE|PRINCIPALE", "RAPPEL;y"), Outcome::kAcknowledged);

  // Each of the four calls opened a new link, so the topic was announced four times.
  EXPECT_EQ(principale_.topics, std::vector<std::string>(4, "PRINCIPALE"));
  EXPECT_EQ(principale_.commands, (std::vector<std::string>{"RAPPEL;C:\\ZOLTWIN\\DEPARTEMENTS.CAT",
                                                            "AUTRE;x", "THROW", "RAPPEL;y"}));
}

TEST_F(ConversationTest, ARefusedLinkIsToldFromAMissingServer) {
  ASSERT_TRUE(principale_.Listen("DOVRANE", "PRINCIPALE"));
  principale_.accept_link = false;

  Conversation conversation(kNeverHappened);
  EXPECT_EQ(conversation.Open("DOVRANE|PRINCIPALE"), Outcome::kRefused);
  // After a refused opening there is no link, so the command ends as broken and does not reach the
  // source.
  EXPECT_EQ(conversation.Execute("FERMER;x"), Outcome::kBroken);
  EXPECT_TRUE(principale_.commands.empty());

  for (const std::string& topic :
       {std::string("HEXOLAR|PRINCIPALE"), std::string("DOVRANE|AUTRE"), std::string("PRINCIPALE"),
        std::string("|PRINCIPALE"), std::string("DOVRANE|"), std::string("")}) {
    SCOPED_TRACE(topic);
    // An unknown application, an unknown topic and a name lacking either half or the bar all give
    // the same outcome.
    EXPECT_EQ(conversation.Open(topic), Outcome::kNoServer);
    EXPECT_EQ(conversation.Execute("FERMER;x"), Outcome::kBroken);
  }
}

TEST_F(ConversationTest, ApplicationAndTopicAreComparedWithoutRegardToCase) {
  ASSERT_TRUE(principale_.Listen("Dovrane", "Principale"));
  EXPECT_EQ(OpenAndExecute("DOVRANE|PRINCIPALE", "RAPPEL;x"), Outcome::kAcknowledged);
  // The handler receives the topic as the client spelled it, not as the source registered it.
  EXPECT_EQ(principale_.topics, std::vector<std::string>{"PRINCIPALE"});
}

TEST_F(ConversationTest, NamesFromOutsideStayInsideTheLinkFolderAndNeverCollide) {
  const auto folder = *platform::process::LinkFolder();
  RecordingSource climbing;
  RecordingSource with_bar;
  ASSERT_TRUE(climbing.Listen("..", "../tmp"));
  ASSERT_TRUE(with_bar.Listen("A", "B|C"));
  // "%7C" is the percent code of "|". If the names were encoded without also encoding "%", this
  // one could be confused with a name that contains a real bar.
  ASSERT_TRUE(principale_.Listen("A%7CB", "C"));
  // A client splits at the first "|": such an application could never be reached.
  RecordingSource unreachable;
  EXPECT_FALSE(unreachable.Listen("A|B", "C"));

  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename());
  // Three sources must have made three separate entries, all of them inside the link folder.
  EXPECT_EQ(names.size(), 3u);
  EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "tmp"));

  EXPECT_EQ(OpenAndExecute("..|../tmp", "1"), Outcome::kAcknowledged);
  // The split falls at the first bar: application "A" and topic "B|C".
  EXPECT_EQ(OpenAndExecute("A|B|C", "2"), Outcome::kAcknowledged);
  EXPECT_EQ(climbing.commands, std::vector<std::string>{"1"});
  EXPECT_EQ(with_bar.commands, std::vector<std::string>{"2"});
  EXPECT_TRUE(principale_.commands.empty());
}

// Two copies of an editor, each on its own catalogue: a command reaches the one that takes
// it, whichever started first, and the later one still answers once the first has ended.
TEST_F(ConversationTest, EveryCopyServingANameIsReachedByTheCommandsItTakes) {
  ASSERT_TRUE(principale_.Listen("DOVRANE", "PRINCIPALE"));
  RecordingSource second;
  ASSERT_TRUE(second.Listen("DOVRANE", "PRINCIPALE"));

  // The first copy refuses and the second takes the command. Once the first accepts again,
  // "RAPPEL;a" stops there and the second does not see it.
  principale_.acknowledge = false;
  EXPECT_EQ(OpenAndExecute("DOVRANE|PRINCIPALE", "RAPPEL;b"), Outcome::kAcknowledged);
  principale_.acknowledge = true;
  EXPECT_EQ(OpenAndExecute("DOVRANE|PRINCIPALE", "RAPPEL;a"), Outcome::kAcknowledged);
  principale_.acknowledge = false;
  second.acknowledge = false;
  // The outcome is a refusal only when both copies have refused, so both have recorded "AUTRE;x".
  EXPECT_EQ(OpenAndExecute("DOVRANE|PRINCIPALE", "AUTRE;x"), Outcome::kRefused);
  EXPECT_EQ(principale_.commands, (std::vector<std::string>{"RAPPEL;b", "RAPPEL;a", "AUTRE;x"}));
  EXPECT_EQ(second.commands, (std::vector<std::string>{"RAPPEL;b", "AUTRE;x"}));

  principale_.source.Close();
  second.acknowledge = true;
  EXPECT_EQ(OpenAndExecute("DOVRANE|PRINCIPALE", "FERMER;b"), Outcome::kAcknowledged);
  EXPECT_EQ(second.commands.back(), "FERMER;b");

  // A copy started now takes the place the first left; the others stay where they are.
  RecordingSource third;
  ASSERT_TRUE(third.Listen("DOVRANE", "PRINCIPALE"));
  second.source.Close();
  EXPECT_EQ(OpenAndExecute("DOVRANE|PRINCIPALE", "RAPPEL;c"), Outcome::kAcknowledged);
  EXPECT_EQ(third.commands, std::vector<std::string>{"RAPPEL;c"});
  // The closed copy still holds its three commands, "RAPPEL;b", "AUTRE;x" and "FERMER;b"; the last
  // one went to the third copy.
  EXPECT_EQ(second.commands.size(), 3u);
}

// A link to several copies carries each command to one of them, and loses only the copy
// that ended.
TEST_F(ConversationTest, ALinkToTwoCopiesOutlivesTheOneThatEnds) {
  ASSERT_TRUE(principale_.Listen("DOVRANE", "PRINCIPALE"));
  RecordingSource second;
  ASSERT_TRUE(second.Listen("DOVRANE", "PRINCIPALE"));
  principale_.acknowledge = false;
  Conversation conversation(kNeverHappened);
  ASSERT_EQ(conversation.Open("DOVRANE|PRINCIPALE"), Outcome::kAcknowledged);
  EXPECT_EQ(conversation.Execute("RAPPEL;b"), Outcome::kAcknowledged);
  principale_.source.Close();
  // The first copy has ended, but the link opened before still reaches the second without being
  // opened again.
  EXPECT_EQ(conversation.Execute("FERMER;b"), Outcome::kAcknowledged);
  second.source.Close();
  EXPECT_EQ(conversation.Execute("FERMER;b"), Outcome::kBroken);
  EXPECT_EQ(second.commands, (std::vector<std::string>{"RAPPEL;b", "FERMER;b"}));
  // A single entry shows that the link was opened once and served both commands.
  EXPECT_EQ(second.topics, std::vector<std::string>{"PRINCIPALE"});
}

TEST_F(ConversationTest, OneLinkCarriesSeveralExecutesUntilClosed) {
  ASSERT_TRUE(principale_.Listen("DOVRANE", "PRINCIPALE"));
  Conversation conversation(kNeverHappened);
  ASSERT_EQ(conversation.Open("DOVRANE|PRINCIPALE"), Outcome::kAcknowledged);
  EXPECT_EQ(conversation.Execute("RAPPEL;a"), Outcome::kAcknowledged);
  EXPECT_EQ(conversation.Execute("RAPPEL;b"), Outcome::kAcknowledged);
  conversation.Close();
  // Closing ends the link for the client although the source still listens, so "RAPPEL;c" is not
  // recorded.
  EXPECT_EQ(conversation.Execute("RAPPEL;c"), Outcome::kBroken);
  EXPECT_EQ(principale_.topics.size(), 1u);
  EXPECT_EQ(principale_.commands, (std::vector<std::string>{"RAPPEL;a", "RAPPEL;b"}));
}

}  // namespace
