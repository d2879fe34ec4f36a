// The keys of Mistrel's grid: the template's, with Down passing grey cells as Up does, and
// Tab and Enter left to the grid within a row and going to the next row from its last cell.
#include "stations/details_mistrel.h"

#include "framework/drapeaux_programme.h"
#include "platform/ui/keys.h"
#include "recordsheet/details.h"

void Details_Mistrel::Details_Touche(platform::ui::Grid& grille, std::int16_t& KeyCode, std::int16_t Shift,
                                     std::int32_t col, std::int32_t row) {
  using namespace platform::ui;
  const std::int32_t lignes = grille.MaxRows();
  switch (KeyCode) {
    case vbKeyDown: {
      Touche_Acceptee = KeyCode;
      if (row >= lignes) {
        Sauter(KeyCode, col, row, col, 1);
        return;
      }
      std::int32_t cible = row + 1;
      while (cible <= lignes && Cellule_Verrouillee(grille, col, cible)) ++cible;
      if (cible == row + 1 || cible > lignes) {
        Appui_Confirme = false;
      } else if (Appui_Confirme) {
        Consommer(KeyCode);
        Deplacer(col, row, col, cible);
      } else {
        Appui_Confirme = true;
      }
      return;
    }
    case vbKeyTab:
    case vbKeyReturn:
      if (col < grille.MaxCols()) {
        Touche_Acceptee = KeyCode;
        Appui_Confirme = false;
        return;
      }
      if (row < lignes) {
        Touche_Acceptee = KeyCode;
        Sauter(KeyCode, col, row, 1, row + 1);
        return;
      }
      break;
    default:
      break;
  }
  Details_Dovrane::Details_Touche(grille, KeyCode, Shift, col, row);
}
