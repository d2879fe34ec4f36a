#pragma once
// The family tree's context menu of Hexolar and Mistrel: the template's items, enabled for
// the pane and the selected node as these two programs enable them.

#include "catalogue/cls_bib_ouverture.h"
#include "mainwindow/principale.h"

#include <cstdint>

namespace Hexolar_Mistrel {

// Records the pane in the tag of Menu_rien0, sets the file item's caption and the items'
// states, and pops Menu_context up at (X, Y), twips in the window's coordinates.
void Menu_Contextuel_Affiche(principale& fenetre, std::int16_t pane, std::int32_t X, std::int32_t Y,
                             CLS_Bib_ouverture& magasin);

}  // namespace Hexolar_Mistrel
