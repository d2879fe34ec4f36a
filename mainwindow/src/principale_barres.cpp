// The buttons of the main window's toolbars as its design describes them: key, caption,
// tooltip, picture and first state. The handlers address them by key.
#include "mainwindow/principale.h"

#include <stdexcept>

using platform::ui::Button;
using platform::ui::Toolbar;

Button& Bouton_Suivant(Toolbar& barre, const std::string& cle) {
  return barre.Buttons()(static_cast<std::int16_t>(barre.Buttons()(cle).Index() + 1));
}

void principale::Barres_Creer() {
  for (const Dessin_Fenetre::Barre& dessin : dessin_.barres) {
    auto* barre = Find<Toolbar>(dessin.nom, dessin.index);
    if (barre == nullptr) throw std::logic_error("the design names no toolbar " + dessin.nom);
    for (const Dessin_Fenetre::Bouton& b : dessin.boutons) {
      Button& bouton = barre->Buttons().Add(-1, b.cle, b.legende, b.style, b.image);
      bouton.ToolTipText(b.bulle);
      bouton.Visible(b.visible);
      bouton.Enabled(b.actif);
    }
  }
  for (platform::ui::Menu* menu : {&Menu_context, &Menu_Tableau}) menu->Visible(false);
}
