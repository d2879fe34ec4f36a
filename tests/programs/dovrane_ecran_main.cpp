// Started under a real X server by dovrane_ecran_test.cpp: starts Dovrane on the demo
// study of a suite folder, waits until its tree is filled, saves the screen as a PNG file,
// then closes Dovrane.
// Usage: dovrane_ecran <main folder, Windows form, final "\"> <screenshot.png>

#include "programme_pilote.h"
#include "platform/ui/screenshot.h"

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <main folder> <screenshot.png>\n", argv[0]);
    return 2;
  }
  Programme_Pilote dovrane(argv[1], "DOVRANE", "DEPARTEMENTS");
  if (!dovrane.Demarrer()) {
    std::fprintf(stderr, "Dovrane did not become ready\n");
    return 1;
  }
  // Long enough for the X server to map and draw the window.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const bool enregistre = platform::ui::screenshot::SaveScreen(argv[2]);
  dovrane.Fermer();
  if (!enregistre) std::fprintf(stderr, "the screen could not be saved\n");
  return enregistre ? 0 : 1;
}
