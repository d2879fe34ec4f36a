/*
 * Marks a grid's current row and cell in colours, and clears those marks again. Both functions end
 * the cell's edit before they colour a block, then move the grid's position and refresh it.
 */
#include "surlignage_grille.h"

#include "recordsheet/details.h"

namespace surlignage {

void Cellule_Marquer(platform::ui::Grid& grille, std::int32_t colonne, std::int32_t ligne) {
  Edition_Terminer(grille);
  Bloc_Colorer(grille, 1, grille.MaxCols(), ligne, ligne, Detail_Vert);
  grille.Col(colonne);
  grille.Row(ligne);
  // Coloured after its row, whose colour would otherwise cover it.
  grille.BackColor(Detail_Edition);
  grille.Action(platform::ui::ActionActiveCell);
  grille.Refresh();
}

void Grille_Blanchir(platform::ui::Grid& grille) {
  Edition_Terminer(grille);
  Bloc_Colorer(grille, 1, grille.MaxCols(), 1, grille.MaxRows(), Detail_Blanc);
  grille.Col(0);
  grille.Row(0);
  grille.Refresh();
}

}  // namespace surlignage
