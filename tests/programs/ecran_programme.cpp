#include "ecran_programme.h"

#include "programme_pilote.h"
#include "platform/ui/screenshot.h"

#include <chrono>
#include <cstdio>
#include <thread>

int Ecran_Programme(int argc, char** argv, const char* nom, const char* catalogue) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <main folder> <screenshot.png>\n", argv[0]);
    return 2;
  }
  Programme_Pilote programme(argv[1], nom, catalogue);
  if (!programme.Demarrer()) {
    std::fprintf(stderr, "%s did not become ready\n", nom);
    return 1;
  }
  // Long enough for the X server to map and draw the window.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const bool enregistre = platform::ui::screenshot::SaveScreen(argv[2]);
  programme.Fermer();
  if (!enregistre) std::fprintf(stderr, "the screen could not be saved\n");
  return enregistre ? 0 : 1;
}
