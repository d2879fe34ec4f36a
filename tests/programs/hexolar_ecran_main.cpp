// Started under a real X server by hexolar_ecran_test.cpp on the demo study of a suite folder:
//   hexolar_ecran <main folder, Windows form, final "\"> <screenshot.png>
//     starts Hexolar in SAISIE, waits until its tree is filled, saves the screen, closes it;
//   hexolar_ecran <main folder> <unused.png> selection
//     starts Hexolar in SELECTION for the caller "ETUDE|APPEL", presses Ctrl+Enter on its
//     window and waits until it has ended (its reply has then gone to the caller).

#include "clavier_x.h"
#include "programme_pilote.h"
#include "platform/process/shell.h"
#include "platform/ui/screenshot.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

namespace {

constexpr std::uint32_t kControl = 0xFFE3;
constexpr std::uint32_t kReturn = 0xFF0D;

bool Attendre(const auto& condition) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limite) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

int Ecran(const Clavier_X& x, const std::string& principal, const char* image) {
  Programme_Pilote hexolar(principal, "HEXOLAR", "PAC");
  if (!hexolar.Demarrer() || !Attendre([&x] { return x.Fenetres_Montrees() > 0; })) {
    std::fprintf(stderr, "Hexolar did not become ready\n");
    return 1;
  }
  // Long enough for the X server to map and draw the window.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  x.Pointeur_Au_Coin();
  const bool enregistre = platform::ui::screenshot::SaveScreen(image);
  hexolar.Fermer();
  if (!enregistre) std::fprintf(stderr, "the screen could not be saved\n");
  return enregistre ? 0 : 1;
}

int Selection(const Clavier_X& x, const std::string& principal) {
  Programme_Pilote hexolar(principal, "HEXOLAR", "PAC");
  if (!hexolar.Demarrer(";;DEMO;ETUDE|APPEL;SELECTION") || !Attendre([&x] { return x.Fenetres_Montrees() > 0; })) {
    std::fprintf(stderr, "Hexolar did not become ready\n");
    return 1;
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));
  if (!x.Focus_Sur_La_Plus_Grande() || !x.Presser(kControl, kReturn)) {
    std::fprintf(stderr, "Ctrl+Enter could not be pressed\n");
    return 1;
  }
  if (!Attendre([&hexolar] { return !platform::process::TaskRunning(hexolar.tache()); })) {
    std::fprintf(stderr, "Hexolar did not end after Ctrl+Enter\n");
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 4 && std::string(argv[3]) == "selection")) {
    std::fprintf(stderr, "usage: %s <main folder> <screenshot.png> [selection]\n", argv[0]);
    return 2;
  }
  const Clavier_X x;
  if (!x.Ouvert()) {
    std::fprintf(stderr, "no X server\n");
    return 1;
  }
  return argc == 4 ? Selection(x, argv[1]) : Ecran(x, argv[1], argv[2]);
}
