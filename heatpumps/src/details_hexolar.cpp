// Hexolar's grid: a typed cell saved into its line, the tree nodes of a line renamed from
// its first column and the double click.
#include "heatpumps/details_hexolar.h"

#include "framework/drapeaux_programme.h"
#include "framework/numero_texte.h"
#include "recordsheet/fiche.h"

#include <string>

using platform::ui::Grid;

void Details_Hexolar::Details_Change(Grid& grille, std::int32_t col, std::int32_t row, CLS_Bib_ouverture& bib,
                                     std::int16_t element) {
  // A change raised while Chargement_Fiche is set is not saved, nor one outside rows 1 to MaxRows.
  if (Chargement_Fiche != 0 || row < 1 || row > grille.MaxRows()) return;
  // Text reads the cell that Col and Row point at; column 0 holds the number of the row's line.
  grille.Col(0);
  grille.Row(row);
  const std::int16_t ligne = Numero(grille.Text());
  Ligne_liee_sauve(bib, col, row, element, ligne);
  if (col == 1) Noeuds_Renommer(grille, row, ligne);
}

void Details_Hexolar::Ligne_liee_sauve(CLS_Bib_ouverture& bib, std::int32_t col, std::int32_t row,
                                       std::int16_t element, std::int16_t ligne) {
  if (col < 1 || row < 1) return;
  Ligne_Cellule_Enregistre(bib, fiche().Controles().vaSpread1, element, col, row, ligne);
}

void Details_Hexolar::Noeuds_Renommer(Grid& grille, std::int32_t row, std::int16_t ligne) {
  platform::ui::TreeView& arbre = fiche().Controles().TreeView1(0);
  const platform::ui::Node* choisi = arbre.SelectedItem();
  // Nothing is renamed without a line number, or unless the selected node's key holds a D or a T.
  if (ligne <= 0 || choisi == nullptr || choisi->Key().find_first_of("DT") == std::string::npos) return;
  grille.Col(1);
  grille.Row(row);
  const std::string texte = grille.Text();
  auto& noeuds = arbre.Nodes();
  for (std::int32_t i = 1; i <= noeuds.Count(); ++i) {
    platform::ui::Node& noeud = noeuds(i);
    // The loop goes on after a match, so every T node tagged with this line takes the text.
    if (noeud.Key().find('T') != std::string::npos && Numero(noeud.Tag()) == ligne) noeud.Text(texte);
  }
}

// Column 1 ignores the double click, columns 2 to 4 pass it to Details_Clic_Vide, and the others
// open the cell for typing.
void Details_Hexolar::Details_Cellule_Clic(Grid& grille, std::int32_t col, std::int32_t row, CLS_Bib_ouverture& bib,
                                           std::int16_t element) {
  if (col == 1) return;
  if (col >= 2 && col <= 4) {
    Details_Clic_Vide(grille, col, row, bib, element);
    return;
  }
  grille.Col(col);
  grille.Row(row);
  // EditMode acts on the active cell, so the clicked one must become it first.
  grille.Action(platform::ui::ActionActiveCell);
  grille.EditMode(true);
}
