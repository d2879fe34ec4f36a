#pragma once
// The wiring of the floating edit panel that the catalogue chooser and the main window's
// table both have: its step buttons `c_saisie(0..1)` and its background `fond_saisie`, which
// the window's handlers of those names serve.

#include "platform/ui/control.h"
#include "platform/ui/panel3d.h"

#include <cstdint>

template <class Fenetre>
void Panneau_Saisie_Relier(Fenetre& f) {
  using platform::ui::Control;
  f.c_saisie.On(&platform::ui::Button3D::OnClick, [&f](std::int16_t i) { f.c_saisie_Click(i); });
  f.c_saisie.On(&Control::OnGotFocus, [&f](std::int16_t i) { f.c_saisie_GotFocus(i); });
  f.c_saisie.On(&Control::OnMouseDown, [&f](std::int16_t i, std::int16_t bouton, std::int16_t shift, float x, float y) {
    f.c_saisie_MouseDown(i, bouton, shift, x, y);
  });
  f.c_saisie.On(&Control::OnMouseUp, [&f](std::int16_t i, std::int16_t bouton, std::int16_t shift, float x, float y) {
    f.c_saisie_MouseUp(i, bouton, shift, x, y);
  });
  f.fond_saisie.OnMouseDown = [&f](std::int16_t bouton, std::int16_t shift, float x, float y) {
    f.fond_saisie_MouseDown(bouton, shift, x, y);
  };
  f.fond_saisie.OnMouseUp = [&f](std::int16_t bouton, std::int16_t shift, float x, float y) {
    f.fond_saisie_MouseUp(bouton, shift, x, y);
  };
  f.fond_saisie.OnMouseMove = [&f](std::int16_t bouton, std::int16_t shift, float x, float y) {
    f.fond_saisie_MouseMove(bouton, shift, x, y);
  };
}
