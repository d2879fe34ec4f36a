/*
 * A start, a key press or a closing that fails ends the run at once with a message on stderr and
 * status 1; status 2 is kept for a wrong argument count, 0 for a window seen to close.
 */
#include "selection_programme.h"

#include "clavier_x.h"
#include "programme_pilote.h"
#include "test_support/settled_screen.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr std::uint32_t kControl = 0xFFE3;
constexpr std::uint32_t kReturn = 0xFF0D;

}  // namespace

int Selection_Programme(int argc, char** argv, const char* nom, const char* catalogue) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <main folder> <screenshot.png>\n", argv[0]);
    return 2;
  }
  const Clavier_X x;
  if (!x.Ouvert()) {
    std::fprintf(stderr, "no X server\n");
    return 1;
  }
  Programme_Pilote programme(argv[1], nom, catalogue);
  // A shown window alone is not enough: the editor must also answer, or the key press could come
  // before it handles requests.
  if (!programme.Demarrer(";;DEMO;ETUDE|APPEL;SELECTION") ||
      !x.Attendre_Fenetres([](int n) { return n > 0; }) || !programme.Repond()) {
    std::fprintf(stderr, "%s did not become ready\n", nom);
    return 1;
  }
  x.Pointeur_Au_Coin();
  test_support::SaveSettledScreen(argv[2]);
  if (!x.Focus_Sur_La_Plus_Grande() || !x.Presser(kControl, kReturn)) {
    std::fprintf(stderr, "Ctrl+Return could not be pressed\n");
    return 1;
  }
  // No window at all must remain; the editor's object is still alive here.
  if (!x.Attendre_Fenetres([](int n) { return n == 0; })) {
    std::fprintf(stderr, "the window is still shown after Ctrl+Return\n");
    return 1;
  }
  return 0;
}
