#pragma once
// The buttons of a dialog's toolbar as designed: key, caption, tooltip and style.

#include "platform/ui/toolbar.h"

#include <cstddef>
#include <cstdint>

struct Bouton_Dessin {
  const char* cle;
  const char* legende;
  const char* bulle;
  std::int16_t style = platform::ui::tbrDefault;
};

template <std::size_t N>
void Boutons_Creer(platform::ui::Toolbar& barre, const Bouton_Dessin (&boutons)[N]) {
  for (const Bouton_Dessin& b : boutons) barre.Buttons().Add(-1, b.cle, b.legende, b.style).ToolTipText(b.bulle);
}
