#pragma once
// The toolbar buttons of Hexolar's dialogs as their designs list them: key, caption, tooltip
// and style, added in order.

#include "platform/ui/toolbar.h"

#include <cstddef>
#include <cstdint>

struct Bouton_Barre {
  const char* cle;
  const char* legende;
  const char* bulle;
  std::int16_t style = platform::ui::tbrDefault;
};

template <std::size_t N>
void Boutons_Creer(platform::ui::Toolbar& barre, const Bouton_Barre (&boutons)[N]) {
  for (const Bouton_Barre& b : boutons) barre.Buttons().Add(-1, b.cle, b.legende, b.style).ToolTipText(b.bulle);
}
