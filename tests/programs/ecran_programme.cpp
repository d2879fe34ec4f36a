/*
 * Takes one screenshot of an editor and returns 0 when the picture was saved, 1 when the start or
 * the saving failed, 2 for a wrong argument count.
 */
#include "ecran_programme.h"

#include "clavier_x.h"
#include "programme_pilote.h"
#include "test_support/settled_screen.h"

#include <cstdio>

int Ecran_Programme(int argc, char** argv, const char* nom, const char* catalogue) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <main folder> <screenshot.png>\n", argv[0]);
    return 2;
  }
  const Clavier_X x;
  Programme_Pilote programme(argv[1], nom, catalogue);
  if (!programme.Demarrer() || !x.Attendre_Fenetres([](int n) { return n >= 1; }) || !programme.Repond()) {
    std::fprintf(stderr, "%s did not become ready\n", nom);
    return 1;
  }
  // Done before Fermer asks the editor to close; the exit code depends on this result, not on the
  // closing.
  const bool enregistre = test_support::SaveSettledScreen(argv[2]);
  programme.Fermer();
  if (!enregistre) std::fprintf(stderr, "the screen could not be saved\n");
  return enregistre ? 0 : 1;
}
