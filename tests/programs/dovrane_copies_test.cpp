// Two copies of Dovrane running at once, each on a catalogue of its own: the suite reaches
// each under the name it knows, "DOVRANE|PRINCIPALE", whichever started first and whichever
// is left.
#include "programme_suite.h"

#include "platform/vb/events.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <thread>

namespace {

using platform::dde::Outcome;
using namespace std::chrono_literals;

// The condition is tested before the deadline, so one that already holds passes even with no
// patience left. Events are processed between tries, so this process keeps handling its own while
// it waits.
bool Attendre(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
  const auto fin = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > fin) return false;
    platform::vb::DoEvents();
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// The second copy, ended when the test ends.
class Seconde_Copie {
 public:
  Seconde_Copie(const Suite_Programme& suite, const std::string& ligne)
      : tache_(platform::process::Shell(suite.principal + "DOVRANE.EXE " + ligne)) {}
  ~Seconde_Copie() {
    // With a task number of 0, kill would signal the test's whole process group, hence the first
    // check.
    if (tache_ != 0 && platform::process::TaskRunning(tache_)) ::kill(static_cast<pid_t>(tache_), SIGKILL);
  }
  // A copy's destructor would kill the process while the original still refers to it.
  Seconde_Copie(const Seconde_Copie&) = delete;
  Seconde_Copie& operator=(const Seconde_Copie&) = delete;

  bool Fin() const { return Attendre([this] { return !platform::process::TaskRunning(tache_); }, 20s); }

 private:
  platform::process::TaskId tache_;
};

TEST(DovraneCopies, EachCopyAnswersTheCallsForItsCatalogueAndTheLastOneStillCloses) {
  Suite_Programme suite("DOVRANE", DOVRANE_PROGRAM);
  ASSERT_TRUE(suite.Demarrer(suite.etude() + ";;DEMO;ETUDE|APPEL;SAISIE"));
  const Seconde_Copie seconde(suite, suite.standard() + ";;;ETUDE|APPEL;SAISIE");
  // A started process may not answer yet, so the call is repeated until the second copy
  // acknowledges its own catalogue.
  ASSERT_TRUE(Attendre([&] { return suite.Executer("RAPPEL;" + suite.standard()) == Outcome::kAcknowledged; }, 20s));
  EXPECT_EQ(suite.Executer("RAPPEL;" + suite.etude()), Outcome::kAcknowledged);
  // Neither copy was started on this catalogue: the answer is a refusal, unlike the kNoServer
  // expected once both have ended.
  EXPECT_EQ(suite.Executer("FERMER;" + suite.principal + "AUTRE.CAT"), Outcome::kRefused);

  // The copy started first closes first, so the calls that follow depend on the second alone.
  EXPECT_EQ(suite.Executer("FERMER;" + suite.etude()), Outcome::kAcknowledged);
  ASSERT_TRUE(suite.Attendre_Fin());
  EXPECT_EQ(suite.Executer("RAPPEL;" + suite.standard()), Outcome::kAcknowledged);
  EXPECT_EQ(suite.Executer("FERMER;" + suite.standard()), Outcome::kAcknowledged);
  ASSERT_TRUE(seconde.Fin());
  ASSERT_TRUE(suite.Attendre_Recus(2));
  EXPECT_EQ(suite.Executer("RAPPEL;" + suite.standard()), Outcome::kNoServer);
}

}  // namespace
