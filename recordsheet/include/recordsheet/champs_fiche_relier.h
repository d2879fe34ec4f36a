#pragma once
// The events of a record sheet's input fields `Saisie1` and combos `fiche_combo`, wired to
// the window's handlers of those names: the main window's sheet and Hexolar's family dialog
// have both.

#include "platform/ui/combo_box.h"
#include "platform/ui/control.h"
#include "platform/ui/saisie.h"

#include <cstdint>

template <class Fenetre>
void Champs_Fiche_Relier(Fenetre& f) {
  using platform::ui::Control;
  f.Saisie1.On(&platform::ui::Saisie::OnChange, [&f](std::int16_t i) { f.Saisie1_Change(i); });
  f.Saisie1.On(&Control::OnGotFocus, [&f](std::int16_t i) { f.Saisie1_GotFocus(i); });
  f.Saisie1.On(&Control::OnLostFocus, [&f](std::int16_t i) { f.Saisie1_LostFocus(i); });
  f.Saisie1.On(&Control::OnKeyDown,
               [&f](std::int16_t i, std::int16_t& code, std::int16_t shift) { f.Saisie1_KeyDown(i, code, shift); });
  f.Saisie1.On(&Control::OnKeyPress, [&f](std::int16_t i, std::int16_t& c) { f.Saisie1_KeyPress(i, c); });

  f.fiche_combo.On(&platform::ui::ComboBox::OnClick, [&f](std::int16_t i) { f.fiche_combo_Click(i); });
  f.fiche_combo.On(&Control::OnGotFocus, [&f](std::int16_t i) { f.fiche_combo_GotFocus(i); });
  f.fiche_combo.On(&Control::OnLostFocus, [&f](std::int16_t i) { f.fiche_combo_LostFocus(i); });
  f.fiche_combo.On(&Control::OnKeyDown,
                   [&f](std::int16_t i, std::int16_t& code, std::int16_t shift) { f.fiche_combo_KeyDown(i, code, shift); });
  f.fiche_combo.On(&Control::OnKeyPress, [&f](std::int16_t i, std::int16_t& c) { f.fiche_combo_KeyPress(i, c); });
}
