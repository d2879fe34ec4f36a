// Hexolar's layout of a pane: the template's, then the supplier controls of pane 0 at the
// tab strip's left edge (record sheet) or at the pane's right edge (tree alone, table). A
// width that the rules would make negative is 0. Every layout ends with them hidden: the
// user neither opens, creates nor deletes a supplier catalogue from this window.
#include "heatpumps/principale_hexolar.h"

#include <algorithm>
#include <cstdlib>

void principale_hexolar::Resize_base(std::int16_t& Index, std::int32_t& Left, std::int32_t& Top,
                                     std::int32_t& Width, std::int32_t& Height) {
  principale::Resize_base(Index, Left, Top, Width, Height);
  // The controls lie in fond(0): pane 1's display does not place them.
  if (Index == 0) Fournisseurs_Disposer(Mode_Affichage_Lu(Index));
}

void principale_hexolar::Fournisseurs_Disposer(std::int16_t mode) {
  if (mode == Affichage_Fiche) {
    Command4->Left(onglet->Left() - Command4->Width() - 40);
    Command3->Left(Command4->Left() - Command3->Width() - 40);
    Command2->Left(Command3->Left() - Command2->Width() - 20);
    Combo1->Width(std::max(0, std::abs(Command2->Left() - Combo1->Left()) - 40));
  } else if (mode == Affichage_Arbre || mode == Affichage_Tableau) {
    Command4->Left(fond(0).Width() - Command4->Width() - 100);
    Command3->Left(Command4->Left() - Command3->Width() - 20);
    Command2->Left(Command3->Left() - Command2->Width() - 20);
    Combo1->Width(std::max(0, std::abs(Command2->Left() - Combo1->Left()) - 20));
  }
  Command4->Visible(false);
  Command3->Visible(false);
  Command2->Visible(false);
  Combo1->Visible(false);
}
