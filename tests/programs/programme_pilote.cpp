/*
 * Starts an editor as a separate process, then steers it by DDE commands to its PRINCIPALE topic,
 * each sent over a conversation of its own. Demarrer() keeps the task number that Fermer() and the
 * destructor read, zero meaning that nothing was started. Start and end are both found by polling
 * up to a common time limit.
 */
#include "programme_pilote.h"

#include "platform/dde/conversation.h"
#include "test_support/patience.h"

#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// `patience`: short for a probe made again until it is accepted.
bool Accepte(const std::string& nom, const std::string& commande,
             std::chrono::milliseconds patience = test_support::kNeverHappened) {
  // The command is sent only when the link has opened; a failure of either step gives false.
  platform::dde::Conversation conversation(patience);
  return conversation.Open(nom + "|PRINCIPALE") == platform::dde::Outcome::kAcknowledged &&
         conversation.Execute(commande) == platform::dde::Outcome::kAcknowledged;
}

bool Attendre_Fin(platform::process::TaskId tache) {
  const auto limite = Clock::now() + test_support::kNeverHappened;
  while (Clock::now() < limite) {
    if (!platform::process::TaskRunning(tache)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace

Programme_Pilote::Programme_Pilote(std::string principal, std::string nom, const std::string& catalogue)
    : principal_(std::move(principal)),
      nom_(std::move(nom)),
      etude_(principal_ + "DOSSIERS\\DEMO\\" + catalogue + ".CAT") {}

Programme_Pilote::~Programme_Pilote() {
  if (tache_ != 0 && platform::process::TaskRunning(tache_)) ::kill(static_cast<pid_t>(tache_), SIGKILL);
}

bool Programme_Pilote::Demarrer() { return Demarrer(";;DEMO;;SAISIE"); }

bool Programme_Pilote::Demarrer(const std::string& suite_ligne) {
  tache_ = platform::process::Shell(principal_ + nom_ + ".EXE " + etude_ + suite_ligne);
  if (tache_ == 0) return false;
  // Accepted only once the first activation has filled the tree.
  const auto limite = Clock::now() + test_support::kNeverHappened;
  // The short patience brings a failed try back within the loop, which can then notice a dead
  // editor or a passed limit before asking again.
  while (!Accepte(nom_, "RAPPEL;" + etude_, std::chrono::milliseconds(500))) {
    if (Clock::now() > limite || !platform::process::TaskRunning(tache_)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

bool Programme_Pilote::Repond() { return Accepte(nom_, "RAPPEL;" + etude_); }

bool Programme_Pilote::Fermer() {
  if (tache_ == 0) return true;
  // Acknowledging FERMER is not enough: the task must also stop running in time.
  return Accepte(nom_, "FERMER;" + etude_) && Attendre_Fin(tache_);
}
