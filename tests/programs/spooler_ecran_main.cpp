// Started under a real X server by spooler_ecran_test.cpp: starts the spooler of a suite
// folder on the preview of queue letter A, waits for its window, saves the screen as a
// PNG file, then closes the window as the suite does (Alt+F4).
// Usage: spooler_ecran <main folder, Windows form, final "\"> <job title> <screenshot.png>

#include "platform/process/shell.h"
#include "platform/process/suite_windows.h"
#include "test_support/settled_screen.h"
#include "test_support/patience.h"

#include <chrono>
#include <csignal>
#include <optional>
#include <cstdio>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

bool Attendre_Fin(platform::process::TaskId tache) {
  const auto limite = Clock::now() + test_support::kNeverHappened;
  while (Clock::now() < limite) {
    if (!platform::process::TaskRunning(tache)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <main folder> <job title> <screenshot.png>\n", argv[0]);
    return 2;
  }
  const std::string principal = argv[1];
  const std::string titre = argv[2];
  const platform::process::TaskId tache =
      platform::process::Shell(principal + "ZOLT_SPL.EXE A;1;V;3;" + titre + "; 1;1.223;");
  if (tache == 0) return 1;
  std::optional<platform::process::SuiteWindow> fenetre;
  const auto limite = Clock::now() + test_support::kNeverHappened;
  while (!(fenetre = platform::process::FindWindow("Visualisation " + titre))) {
    if (Clock::now() > limite || !platform::process::TaskRunning(tache)) {
      std::fprintf(stderr, "the preview did not show\n");
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  const bool enregistre = test_support::SaveSettledScreen(argv[3]);
  const bool fermee = platform::process::SendKeys(*fenetre, platform::process::Keystrokes::kAltF4) && Attendre_Fin(tache);
  if (!fermee) {
    std::fprintf(stderr, "the preview did not close on Alt+F4\n");
    ::kill(static_cast<pid_t>(tache), SIGKILL);
  }
  if (!enregistre) std::fprintf(stderr, "the screen could not be saved\n");
  return enregistre && fermee ? 0 : 1;
}
