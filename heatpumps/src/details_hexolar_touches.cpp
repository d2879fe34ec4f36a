// The keys of Hexolar's detail grid. The wrap marker tells which way the last key went: 1
// forward (Down, Right, Tab, Enter), -1 back (Up, Left), 0 neither. A key at an edge wraps at
// once unless the marker points the other way, which it then only turns; Down on the last
// row, Right in the last column and Tab or Enter on the last cell first only arm their wrap.
#include "heatpumps/details_hexolar.h"

#include "framework/drapeaux_programme.h"
#include "platform/ui/keys.h"

using platform::ui::Grid;

namespace {

// The last column that Right moves within before it goes to the next row.
constexpr std::int32_t Derniere_Colonne_Droite = 5;

// The nearest row from `depuis` upwards whose cell of that column is not locked; 0 for none.
std::int32_t Ligne_Libre_Au_Dessus(Grid& grille, std::int32_t col, std::int32_t depuis) {
  std::int32_t ligne = depuis;
  while (ligne >= 1 && Cellule_Verrouillee(grille, col, ligne)) --ligne;
  return ligne;
}

}  // namespace

void Details_Hexolar::Details_Touche(Grid& grille, std::int16_t& KeyCode, std::int16_t Shift, std::int32_t col,
                                     std::int32_t row) {
  using namespace platform::ui;
  Touche_Acceptee = KeyCode;
  const std::int32_t colonnes = grille.MaxCols();
  const std::int32_t lignes = grille.MaxRows();
  const auto aller = [&](std::int32_t new_col, std::int32_t new_row) { Deplacer(col, row, new_col, new_row); };
  switch (KeyCode) {
    case vbKeyUp: {
      if (row == 1) {
        if (Marqueur_ > 0) {
          Marqueur_ = -1;
        } else {
          aller(col, lignes);
        }
        Consommer(KeyCode);
        return;
      }
      const std::int32_t cible =
          row > 1 && Cellule_Verrouillee(grille, col, row - 1) ? Ligne_Libre_Au_Dessus(grille, col, row - 2) : 0;
      if (cible < 1) {
        Marqueur_ = 0;
      } else if (Marqueur_ > 0) {
        Marqueur_ = -1;
      } else {
        aller(col, cible);
        Consommer(KeyCode);
      }
      return;
    }
    case vbKeyDown:
      if (row >= lignes) {
        // Armed again after each wrap, so that the first Down on the last row never leaves it.
        if (Marqueur_ > 0) {
          aller(col, 1);
          Marqueur_ = 0;
        } else {
          Marqueur_ = 1;
        }
        Consommer(KeyCode);
      } else if (Marqueur_ < 0) {
        Marqueur_ = 1;
      } else {
        aller(col, row + 1);
        Consommer(KeyCode);
      }
      return;
    case vbKeyRight:
      if (col < Derniere_Colonne_Droite) {
        Marqueur_ = 0;
        return;
      }
      if (row >= lignes ? Marqueur_ != 0 : Marqueur_ > 0) {
        aller(1, row >= lignes ? 1 : row + 1);
      } else {
        Marqueur_ = 1;
      }
      Consommer(KeyCode);
      return;
    case vbKeyLeft:
      if (col > 1) {
        Marqueur_ = 0;
        return;
      }
      if (grille.EditMode()) return;
      if (Marqueur_ < 1) {
        aller(colonnes, row <= 1 ? lignes : row - 1);
      } else {
        Marqueur_ = -1;
      }
      Consommer(KeyCode);
      return;
    case vbKeyTab:
    case vbKeyReturn: {
      const bool entree = KeyCode == vbKeyReturn;
      Consommer(KeyCode);
      if (col == colonnes && row == lignes) {
        if (Marqueur_ < 1) {
          Marqueur_ = 1;
        } else if (entree) {
          Commande("ajout");
        } else {
          aller(1, 1);
        }
        return;
      }
      if (col >= colonnes) {
        aller(1, row + 1);
      } else {
        grille.Col(col);
        grille.Row(row);
        if (grille.BackColor() != Detail_Edition) aller(col + 1, row);
      }
      Marqueur_ = 1;
      return;
    }
    default:
      // Space and the other keys are the template's.
      Marqueur_ = 0;
      Details_Dovrane::Details_Touche(grille, KeyCode, Shift, col, row);
      return;
  }
}

void Details_Hexolar::Details_Touche_Filtre(CLS_Bib_ouverture& /*bib*/, Grid& /*grille*/, std::int16_t& KeyAscii,
                                            std::int32_t col, std::int32_t /*row*/) {
  if (Touche_Acceptee == 0) {
    KeyAscii = 0;
  } else if (KeyAscii == '.' && col > 1) {
    KeyAscii = ',';
  }
}
