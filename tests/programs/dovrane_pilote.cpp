/*
 * Starts the program as a separate process and talks to it over DDE, each command through a short
 * conversation of its own. Demarrer keeps the task id that Fermer and the destructor rely on; an
 * id of 0 means there is nothing to close or kill. Both waits poll a steady clock for about 60
 * seconds at most.
 */
#include "dovrane_pilote.h"

#include "platform/dde/conversation.h"

#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

bool Accepte(const std::string& commande) {
  platform::dde::Conversation conversation(std::chrono::milliseconds(500));
  return conversation.Open("DOVRANE|PRINCIPALE") == platform::dde::Outcome::kAcknowledged &&
         conversation.Execute(commande) == platform::dde::Outcome::kAcknowledged;
}

bool Attendre_Fin(platform::process::TaskId tache) {
  const auto limite = Clock::now() + std::chrono::seconds(60);
  while (Clock::now() < limite) {
    if (!platform::process::TaskRunning(tache)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace

Dovrane_Pilote::Dovrane_Pilote(std::string principal)
    : principal_(std::move(principal)), etude_(principal_ + "DOSSIERS\\DEMO\\DEPARTEMENTS.CAT") {}

Dovrane_Pilote::~Dovrane_Pilote() {
  // The test for 0 matters: kill with pid 0 would signal the caller's own process group.
  if (tache_ != 0 && platform::process::TaskRunning(tache_)) ::kill(static_cast<pid_t>(tache_), SIGKILL);
}

bool Dovrane_Pilote::Demarrer() {
  tache_ = platform::process::Shell(principal_ + "DOVRANE.EXE " + etude_ + ";;DEMO;;SAISIE");
  if (tache_ == 0) return false;
  // Accepted only once the first activation has filled the tree.
  const auto limite = Clock::now() + std::chrono::seconds(60);
  while (!Accepte("RAPPEL;" + etude_)) {
    if (Clock::now() > limite || !platform::process::TaskRunning(tache_)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

bool Dovrane_Pilote::Fermer() {
  if (tache_ == 0) return true;
  // A refused command returns false at once, without the wait for the task to end.
  return Accepte("FERMER;" + etude_) && Attendre_Fin(tache_);
}
