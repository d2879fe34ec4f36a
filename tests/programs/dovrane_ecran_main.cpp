// Started under a real X server by dovrane_ecran_test.cpp: starts Dovrane on the demo
// study of a suite folder, waits until its tree is filled, saves the screen as a PNG file,
// then closes Dovrane.
// Usage: dovrane_ecran <main folder, Windows form, final "\"> <screenshot.png>

#include "platform/dde/conversation.h"
#include "platform/process/shell.h"
#include "platform/ui/screenshot.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

bool Accepte(const std::string& commande) {
  platform::dde::Conversation conversation(std::chrono::milliseconds(500));
  return conversation.Open("DOVRANE|PRINCIPALE") == platform::dde::Outcome::kAcknowledged &&
         conversation.Execute(commande) == platform::dde::Outcome::kAcknowledged;
}

bool Attendre(platform::process::TaskId tache, bool fin) {
  const auto limite = Clock::now() + std::chrono::seconds(60);
  while (Clock::now() < limite) {
    if (platform::process::TaskRunning(tache) != fin) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <main folder> <screenshot.png>\n", argv[0]);
    return 2;
  }
  const std::string principal = argv[1];
  const std::string etude = principal + "DOSSIERS\\DEMO\\DEPARTEMENTS.CAT";
  const platform::process::TaskId tache = platform::process::Shell(principal + "DOVRANE.EXE " + etude + ";;DEMO;;SAISIE");
  if (tache == 0) return 1;
  // Accepted only once the first activation has filled the tree.
  const auto limite = Clock::now() + std::chrono::seconds(60);
  while (!Accepte("RAPPEL;" + etude)) {
    if (Clock::now() > limite || !platform::process::TaskRunning(tache)) {
      std::fprintf(stderr, "Dovrane did not become ready\n");
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // Long enough for the X server to map and draw the window.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const bool enregistre = platform::ui::screenshot::SaveScreen(argv[2]);
  if (!Accepte("FERMER;" + etude) || !Attendre(tache, true)) ::kill(static_cast<pid_t>(tache), SIGKILL);
  if (!enregistre) std::fprintf(stderr, "the screen could not be saved\n");
  return enregistre ? 0 : 1;
}
