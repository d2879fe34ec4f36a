#pragma once
// The X server as a person at its keyboard meets it: the windows shown on the screen, and
// keys pressed through the server's test extension, which reach the window that has the
// keyboard focus as a real key does.

#include <cstdint>
#include <functional>
#include <memory>
#include <array>
#include <optional>

class Clavier_X {
 public:
  Clavier_X();  // the server of DISPLAY
  ~Clavier_X();
  Clavier_X(const Clavier_X&) = delete;
  Clavier_X& operator=(const Clavier_X&) = delete;

  bool Ouvert() const;
  // The number of top-level windows shown (mapped and viewable).
  int Fenetres_Montrees() const;
  // Waits until the number of windows shown is one that `voulu` accepts.
  bool Attendre_Fenetres(const std::function<bool(int)>& voulu) const;
  // Waits until a window manager runs: it alone takes the requests of the root window's
  // children, so that it frames each window before the window is shown.
  bool Attendre_Gestionnaire() const;
  // The place and size on the screen, in pixels (left, top, width, height), of the largest
  // window shown: with the frame of a window manager, the frame's.
  using Cadre = std::array<int, 4>;
  std::optional<Cadre> Cadre_De_La_Plus_Grande() const;
  // Waits until `voulu` accepts that frame (none when no window is shown).
  bool Attendre_Cadre(const std::function<bool(const std::optional<Cadre>&)>& voulu) const;
  // Gives the keyboard focus to the largest window shown; false when none is.
  bool Focus_Sur_La_Plus_Grande() const;
  // Puts the pointer in the bottom-right corner of the screen, away from any tooltip.
  void Pointeur_Au_Coin() const;
  // Presses and releases the key of that keysym (0xFFC4 for F7); false when the keyboard
  // has no such key.
  bool Presser(std::uint32_t keysym) const;
  // Presses that key while the modifier key of the first keysym is held (0xFFE3, Control_L).
  bool Presser(std::uint32_t modificateur, std::uint32_t keysym) const;

 private:
  std::uint8_t Code(std::uint32_t keysym) const;
  struct Connexion;
  std::unique_ptr<Connexion> x_;
};
