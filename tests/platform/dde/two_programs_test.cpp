// DDE between two real processes: this test and the stand-in program.

#include "platform/dde/conversation.h"
#include "platform/dde/source.h"

#include "platform/process/local_link.h"
#include "platform/process/shell.h"
#include "test_support/isolated_links.h"
#include "test_support/patience.h"
#include "test_support/standin.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using platform::dde::Conversation;
using test_support::kNeverHappened;
using platform::dde::Outcome;
using platform::dde::Source;
using platform::process::Shell;
using platform::process::TaskId;
using test_support::StandIn;
using namespace std::chrono_literals;

const std::string kClosingNotice =
    "CATALOGUE;DEPARTEMENTS;Bibliothèque Standard des Départements;FERMETURE_OK;";

// Each test gets its own links and folder. The order of the members counts: calcul_ is built from
// suite_.host(), so suite_ must be declared before it.
class TwoProgramsTest : public testing::Test {
 protected:
  // The stand-in serving "CALCUL|PRINCIPALE", acknowledging or refusing.
  TaskId StartServer(const std::string& answer) {
    // Instruct comes before Shell, so that the program finds its instruction when it starts.
    calcul_.Instruct({"serve\tCALCUL\tPRINCIPALE\t" + answer});
    // Taken before the start, because the events of earlier starts stay in the log. In a test that
    // starts the server twice, the second call waits for the second "ready" and is not satisfied
    // by the first.
    const auto starts = calcul_.CommandLines().size();
    const TaskId task = Shell(suite_.windows("CALCUL.EXE"));
    EXPECT_GT(task, 0);
    EXPECT_TRUE(calcul_.WaitForEvent("ready", starts + 1));
    // "ready" alone does not prove that the name is served, so a failure to serve is looked for
    // separately.
    const auto events = calcul_.Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "serve failed"), 0);
    return task;
  }

  // SIGKILL cannot be caught, so the server gets no chance to close its link or remove its socket.
  // The wait makes the death a fact before the next step relies on it. A failed ASSERT leaves only
  // this helper, not the test that called it.
  static void Kill(TaskId task) {
    ASSERT_EQ(kill(static_cast<pid_t>(task), SIGKILL), 0);
    ASSERT_TRUE(StandIn::WaitForEnd(task));
  }

  test_support::IsolatedLinks links_;
  test_support::TempFolder suite_;
  StandIn calcul_{suite_.host(), "CALCUL.EXE"};
};

TEST_F(TwoProgramsTest, AnExecuteToAnotherProgramIsAcknowledgedOrRefused) {
  struct Case {
    std::string answer;
    Outcome expected;
  };
  // Both cases share one fixture, so the second server is started under the name of the killed
  // first one.
  for (const Case& c :
       {Case{"accept", Outcome::kAcknowledged}, Case{"refuse", Outcome::kRefused}}) {
    SCOPED_TRACE(c.answer);
    const TaskId server = StartServer(c.answer);
    Conversation conversation(kNeverHappened);
    ASSERT_EQ(conversation.Open("CALCUL|PRINCIPALE"), Outcome::kAcknowledged);
    EXPECT_EQ(conversation.Execute(kClosingNotice), c.expected);
    const auto events = calcul_.Events();
    // Only the last two events belong to this case; the log still holds those of the previous one.
    EXPECT_EQ(std::vector<std::string>(events.end() - 2, events.end()),
              (std::vector<std::string>{"link PRINCIPALE", "execute " + kClosingNotice}));
    // The next case's server takes over the name this one leaves behind.
    Kill(server);
  }
}

TEST_F(TwoProgramsTest, AnotherProgramExecutesOnATopicThisOneServes) {
  std::vector<std::string> commands;
  Source principale;
  Source::Handlers handlers;
  handlers.link_execute = [&](const std::string& command) {
    commands.push_back(command);
    return command.rfind("RAPPEL;", 0) == 0;
  };
  ASSERT_TRUE(principale.Listen("DOVRANE", "PRINCIPALE", std::move(handlers)));

  StandIn caller(suite_.host(), "VIRELLE.EXE");
  // The third call names a server that nobody runs, so it must end as "dde no server" and never
  // reach the handler. That is why only two commands are expected below.
  caller.Instruct({"dde\tDOVRANE|PRINCIPALE\tRAPPEL;C:\\ZOLTWIN\\DEPARTEMENTS.CAT",
                   "dde\tDOVRANE|PRINCIPALE\tOUVERTURE;x", "dde\tHEXOLAR|PRINCIPALE\tRAPPEL;y"});
  ASSERT_GT(Shell(suite_.windows("VIRELLE.EXE")), 0);
  ASSERT_TRUE(caller.WaitForEvent("ready"));

  // "ready" comes after the three answers, so once it was seen they are all in the log.
  const auto events = caller.Events();
  EXPECT_EQ(
      std::vector<std::string>(events.end() - 4, events.end()),
      (std::vector<std::string>{"dde acknowledged", "dde refused", "dde no server", "ready"}));
  EXPECT_EQ(commands,
            (std::vector<std::string>{"RAPPEL;C:\\ZOLTWIN\\DEPARTEMENTS.CAT", "OUVERTURE;x"}));
}

TEST_F(TwoProgramsTest, AServerThatStopsAnsweringTimesOutAndOneThatDiedIsNoServer) {
  const TaskId server = StartServer("accept");
  // A stopped process still exists and keeps its socket open, but it answers nothing. This is what
  // separates a timeout from a missing server.
  ASSERT_EQ(kill(static_cast<pid_t>(server), SIGSTOP), 0);

  Conversation conversation(300ms);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(conversation.Open("CALCUL|PRINCIPALE"), Outcome::kTimedOut);
  const auto waited = std::chrono::steady_clock::now() - start;
  // The lower bound shows that the whole patience was used and that the outcome was not an early
  // failure reported as a timeout.
  EXPECT_GE(waited, 300ms);
  EXPECT_LT(waited, kNeverHappened) << "the wait did not end";

  // SIGKILL also ends a stopped process, with no need to continue it first. The same conversation
  // is then opened again, so a timeout must not leave it unusable.
  Kill(server);
  EXPECT_EQ(conversation.Open("CALCUL|PRINCIPALE"), Outcome::kNoServer);
}

TEST_F(TwoProgramsTest, ALinkWhoseServerDiesIsReportedLost) {
  const TaskId server = StartServer("accept");
  Conversation conversation(kNeverHappened);
  ASSERT_EQ(conversation.Open("CALCUL|PRINCIPALE"), Outcome::kAcknowledged);
  Kill(server);
  // The link was open when the server died, so the outcome is kBroken and not the kNoServer that a
  // fresh Open gives.
  EXPECT_EQ(conversation.Execute("FERMER;x"), Outcome::kBroken);
}

TEST_F(TwoProgramsTest, TheSocketOfAKilledServerDoesNotBlockANewOne) {
  Kill(StartServer("accept"));
  // Checks the premise: without a socket left on disk the rest would prove nothing. In its file
  // name %7C stands for the bar between server and topic.
  ASSERT_TRUE(
      std::filesystem::exists(*platform::process::LinkFolder() / "dde-CALCUL%7CPRINCIPALE"));

  Source successor;
  Source::Handlers handlers;
  handlers.link_execute = [](const std::string&) { return true; };
  ASSERT_TRUE(successor.Listen("CALCUL", "PRINCIPALE", std::move(handlers)));
  Conversation conversation(kNeverHappened);
  ASSERT_EQ(conversation.Open("CALCUL|PRINCIPALE"), Outcome::kAcknowledged);
  EXPECT_EQ(conversation.Execute("RAPPEL;x"), Outcome::kAcknowledged);
}

// A second copy started while this program serves the name is reached too; killed, it
// leaves its socket behind, which neither blocks a conversation nor the copy started next.
TEST_F(TwoProgramsTest, ASecondCopyOfAServedNameIsReachedAndItsLeftOverSocketIsTakenOver) {
  std::vector<std::string> commands;
  Source first;
  Source::Handlers handlers;
  // This server refuses everything while the copy accepts everything, so each outcome tells who
  // answered.
  handlers.link_execute = [&](const std::string& command) {
    commands.push_back(command);
    return false;
  };
  ASSERT_TRUE(first.Listen("CALCUL", "PRINCIPALE", std::move(handlers)));

  // In each round "FERMER;x" reaches both servers and the copy's acceptance wins over the refusal
  // here. Once the copy is killed, "FERMER;y" reaches only this one and is refused. The second
  // round starts its copy over the socket left by the first.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    const TaskId copy = StartServer("accept");
    Conversation conversation(kNeverHappened);
    ASSERT_EQ(conversation.Open("CALCUL|PRINCIPALE"), Outcome::kAcknowledged);
    EXPECT_EQ(conversation.Execute("FERMER;x"), Outcome::kAcknowledged);
    EXPECT_EQ(calcul_.Events().back(), "execute FERMER;x");
    Kill(copy);
    EXPECT_EQ(conversation.Execute("FERMER;y"), Outcome::kRefused);
    EXPECT_EQ(Conversation(kNeverHappened).Open("CALCUL|PRINCIPALE"), Outcome::kAcknowledged);
  }
  EXPECT_EQ(commands, (std::vector<std::string>{"FERMER;x", "FERMER;y", "FERMER;x", "FERMER;y"}));
}

}  // namespace
