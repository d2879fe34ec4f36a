/*
 * Sends key presses to an X display and observes its top-level windows, through XCB and the XTEST
 * extension. The constructor opens one connection that the methods share, and a null screen marks
 * a display that could not be used; the methods then report nothing found or do nothing. Window
 * queries start from the root's direct children, and the waiting methods repeat such a query until
 * a condition holds or the time is up. Keys are sent by keycode, looked up from the keysym at each
 * press, and go to the window that has the focus, so the focus has to be set first.
 */
#include "clavier_x.h"

#include "test_support/patience.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

struct Clavier_X::Connexion {
  xcb_connection_t* lien = nullptr;
  // Points into the setup data that belongs to the connection: it is not freed separately and is
  // valid only until the disconnect.
  xcb_screen_t* ecran = nullptr;
};

namespace {

// XCB replies are allocated with malloc and belong to the caller, so they need free and not
// delete. Through Reponse they are released on each way out, the early returns included.
struct Libere {
  void operator()(void* reponse) const { std::free(reponse); }
};
template <class T>
using Reponse = std::unique_ptr<T, Libere>;

struct Fenetre {
  xcb_window_t id;
  int surface;
  Clavier_X::Cadre cadre;
};

// The condition is tested before the clock, so it is tried at least once; after that it is tried
// every 50 ms until the limit.
bool Attendre(const std::function<bool()>& condition) {
  const auto limite = std::chrono::steady_clock::now() + test_support::kNeverHappened;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limite) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

std::vector<Fenetre> Montrees(xcb_connection_t* lien, xcb_window_t racine) {
  std::vector<Fenetre> montrees;
  const Reponse<xcb_query_tree_reply_t> arbre(xcb_query_tree_reply(lien, xcb_query_tree(lien, racine), nullptr));
  if (!arbre) return montrees;
  const xcb_window_t* enfants = xcb_query_tree_children(arbre.get());
  // A window can be closed between the listing and the questions about it. Its reply is then null,
  // and it is skipped instead of ending the search.
  for (int i = 0; i < xcb_query_tree_children_length(arbre.get()); ++i) {
    const Reponse<xcb_get_window_attributes_reply_t> attributs(
        xcb_get_window_attributes_reply(lien, xcb_get_window_attributes(lien, enfants[i]), nullptr));
    // Viewable means mapped with its ancestors mapped too; windows that exist but are not shown
    // are left out.
    if (!attributs || attributs->map_state != XCB_MAP_STATE_VIEWABLE) continue;
    const Reponse<xcb_get_geometry_reply_t> place(xcb_get_geometry_reply(lien, xcb_get_geometry(lien, enfants[i]), nullptr));
    if (place) {
      montrees.push_back({enfants[i], place->width * place->height, {place->x, place->y, place->width, place->height}});
    }
  }
  return montrees;
}

std::optional<Fenetre> La_Plus_Grande(xcb_connection_t* lien, const xcb_screen_t* ecran) {
  if (ecran == nullptr) return std::nullopt;
  std::optional<Fenetre> choisie;
  for (const Fenetre& f : Montrees(lien, ecran->root)) {
    // Only a strictly larger window replaces the choice, so the first of two equal ones stays. The
    // server lists children from the bottom of the stack up, which makes that the lower one.
    if (!choisie || f.surface > choisie->surface) choisie = f;
  }
  return choisie;
}

}  // namespace

Clavier_X::Clavier_X() : x_(std::make_unique<Connexion>()) {
  int numero = 0;
  // A null name takes the display from the DISPLAY variable. The result is not null even on
  // failure, so the error has to be asked for.
  x_->lien = xcb_connect(nullptr, &numero);
  if (xcb_connection_has_error(x_->lien) != 0) return;
  xcb_screen_iterator_t ecrans = xcb_setup_roots_iterator(xcb_get_setup(x_->lien));
  // Moves on to the screen the display name asks for: ":0.1" gives 1 and one step. When there are
  // fewer screens the iterator runs out and the screen stays null.
  for (int i = 0; i < numero && ecrans.rem > 0; ++i) xcb_screen_next(&ecrans);
  if (ecrans.rem > 0) x_->ecran = ecrans.data;
}

// Needed after a failed connection as well, since xcb_connect gives an object to release in that
// case too.
Clavier_X::~Clavier_X() { xcb_disconnect(x_->lien); }

bool Clavier_X::Ouvert() const { return x_->ecran != nullptr; }

int Clavier_X::Fenetres_Montrees() const {
  return Ouvert() ? static_cast<int>(Montrees(x_->lien, x_->ecran->root).size()) : 0;
}

bool Clavier_X::Attendre_Fenetres(const std::function<bool(int)>& voulu) const {
  return Attendre([&] { return voulu(Fenetres_Montrees()); });
}

bool Clavier_X::Attendre_Gestionnaire() const {
  return Ouvert() && Attendre([this] {
    const Reponse<xcb_get_window_attributes_reply_t> racine(
        xcb_get_window_attributes_reply(x_->lien, xcb_get_window_attributes(x_->lien, x_->ecran->root), nullptr));
    // X lets only one client at a time select this event on the root, and a window manager has to,
    // so the bit in the mask of all clients tells that one is running.
    return racine && (racine->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
  });
}

std::optional<Clavier_X::Cadre> Clavier_X::Cadre_De_La_Plus_Grande() const {
  const std::optional<Fenetre> fenetre = La_Plus_Grande(x_->lien, x_->ecran);
  if (!fenetre) return std::nullopt;
  return fenetre->cadre;
}

// The condition also receives an empty value when no window is shown, so it can wait for a window
// to go as well as for one to come.
bool Clavier_X::Attendre_Cadre(const std::function<bool(const std::optional<Cadre>&)>& voulu) const {
  return Attendre([&] { return voulu(Cadre_De_La_Plus_Grande()); });
}

bool Clavier_X::Focus_Sur_La_Plus_Grande() const {
  const std::optional<Fenetre> choisie = La_Plus_Grande(x_->lien, x_->ecran);
  if (!choisie) return false;
  xcb_set_input_focus(x_->lien, XCB_INPUT_FOCUS_POINTER_ROOT, choisie->id, XCB_CURRENT_TIME);
  // XCB keeps requests in a buffer; without the flush this one could wait there. No reply is read,
  // so true means that the request was sent, not that the focus has moved.
  xcb_flush(x_->lien);
  return true;
}

void Clavier_X::Pointeur_Au_Coin() const {
  if (!Ouvert()) return;
  // With no source window the pointer goes to a position in the root. The last pixel is the size
  // less one: 1919 for a width of 1920.
  xcb_warp_pointer(x_->lien, XCB_NONE, x_->ecran->root, 0, 0, 0, 0,
                   static_cast<std::int16_t>(x_->ecran->width_in_pixels - 1),
                   static_cast<std::int16_t>(x_->ecran->height_in_pixels - 1));
  xcb_flush(x_->lien);
}

// The keycode of a keysym on the server's keyboard, 0 when no key has it.
std::uint8_t Clavier_X::Code(std::uint32_t keysym) const {
  if (!Ouvert()) return 0;
  const xcb_setup_t* reglages = xcb_get_setup(x_->lien);
  const xcb_keycode_t premier = reglages->min_keycode;
  // Both ends count: keycodes 8 to 255 make 248, which still fits the byte that the request takes.
  const int nombre = reglages->max_keycode - premier + 1;
  const Reponse<xcb_get_keyboard_mapping_reply_t> clavier(xcb_get_keyboard_mapping_reply(
      x_->lien, xcb_get_keyboard_mapping(x_->lien, premier, static_cast<std::uint8_t>(nombre)), nullptr));
  if (!clavier) return 0;
  const xcb_keysym_t* symboles = xcb_get_keyboard_mapping_keysyms(clavier.get());
  const int par_touche = clavier->keysyms_per_keycode;
  for (int k = 0; k < nombre; ++k) {
    // The table holds par_touche symbols for each key, one key after the other. Only the first of
    // each is compared, the one without a modifier, so a symbol that needs Shift is not found.
    if (symboles[k * par_touche] == keysym) return static_cast<std::uint8_t>(premier + k);
  }
  return 0;
}

bool Clavier_X::Presser(std::uint32_t keysym) const {
  const std::uint8_t code = Code(keysym);
  // X keycodes start at 8, so 0 cannot be a real key and can stand for none.
  if (code == 0) return false;
  xcb_test_fake_input(x_->lien, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  // The release follows at once; a key left down would repeat and would affect the next presses.
  xcb_test_fake_input(x_->lien, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_flush(x_->lien);
  return true;
}

bool Clavier_X::Presser(std::uint32_t modificateur, std::uint32_t keysym) const {
  const std::uint8_t tenue = Code(modificateur);
  const std::uint8_t code = Code(keysym);
  // Both codes are checked before anything is sent, so a missing key cannot leave the modifier
  // held down.
  if (tenue == 0 || code == 0) return false;
  // The modifier goes down first and comes up last, so that it is held for the whole press of the
  // other key.
  xcb_test_fake_input(x_->lien, XCB_KEY_PRESS, tenue, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_test_fake_input(x_->lien, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_test_fake_input(x_->lien, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_test_fake_input(x_->lien, XCB_KEY_RELEASE, tenue, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_flush(x_->lien);
  return true;
}
