// Started under a real X server by dovrane_ecran_test.cpp: starts Dovrane on the demo study
// of a suite folder, presses F7 on its window through the X server and waits for the print
// request's window to be shown; saves the screen then, and closes Dovrane.
// Usage: dovrane_touches <main folder, Windows form, final "\"> <screenshot.png>

#include "clavier_x.h"
#include "programme_pilote.h"
#include "test_support/settled_screen.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr std::uint32_t kF7 = 0xFFC4;
constexpr std::uint32_t kEscape = 0xFF1B;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <main folder> <screenshot.png>\n", argv[0]);
    return 2;
  }
  const Clavier_X x;
  if (!x.Ouvert()) {
    std::fprintf(stderr, "no X server\n");
    return 1;
  }
  Programme_Pilote dovrane(argv[1], "DOVRANE", "DEPARTEMENTS");
  if (!dovrane.Demarrer() || !x.Attendre_Fenetres([](int n) { return n >= 1; }) || !dovrane.Repond()) {
    std::fprintf(stderr, "Dovrane did not become ready\n");
    return 1;
  }
  x.Pointeur_Au_Coin();
  const int avant = x.Fenetres_Montrees();
  if (!x.Focus_Sur_La_Plus_Grande() || !x.Presser(kF7)) {
    std::fprintf(stderr, "F7 could not be pressed\n");
    return 1;
  }
  const bool montree = x.Attendre_Fenetres([avant](int n) { return n >= avant + 1; });
  if (!montree) std::fprintf(stderr, "no window was shown after F7 (%d before)\n", avant);
  test_support::SaveSettledScreen(argv[2]);
  x.Presser(kEscape);
  dovrane.Fermer();
  return montree ? 0 : 1;
}
