#pragma once
// The highlight of the station pages' grids (the current row, the current cell, and white
// for the rest), and the separator their cells are typed with.

#include "platform/ui/grid.h"

#include <cstdint>

namespace surlignage {

// Cells from (c1, r1) to (c2, r2) in one colour.
inline void Bloc_Colorer(platform::ui::Grid& grille, std::int32_t c1, std::int32_t c2, std::int32_t r1, std::int32_t r2,
                         std::int32_t couleur) {
  grille.BlockMode(true);
  grille.Col(c1);
  grille.Col2(c2);
  grille.Row(r1);
  grille.Row2(r2);
  grille.BackColor(couleur);
  grille.BlockMode(false);
}

// The typed text kept in its cell (its change raised) before the colours change: a colour
// given to the cell being edited puts the cell's old text back into the editor.
inline void Edition_Terminer(platform::ui::Grid& grille) {
  if (grille.EditMode()) grille.EditMode(false);
}

// A decimal point typed into a cell shows as the comma the cells write numbers with.
inline void Separateur_Affiche(std::int16_t& caractere) {
  if (caractere == '.') caractere = ',';
}

// Row `ligne` marked, cell (colonne, ligne) the current one and made the active cell.
void Cellule_Marquer(platform::ui::Grid& grille, std::int32_t colonne, std::int32_t ligne);

// No cell marked any more, no cell chosen.
void Grille_Blanchir(platform::ui::Grid& grille);

}  // namespace surlignage
