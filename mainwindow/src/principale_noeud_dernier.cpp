// The last element node of a family after elements were added to it.
#include "mainwindow/principale.h"

// The pane whose tree holds the node follows the selection.
void principale::Noeud_Dernier_Active(platform::ui::Node* noeud) {
  if (noeud == nullptr || noeud->Child() == nullptr) return;
  // A family still folded is filled first, so that its last node is an element's.
  if (!noeud->Expanded()) noeud->Expanded(true);
  noeud->Child()->LastSibling()->Selected(true);
  TreeView1_Click(&noeud->Tree() == &TreeView1(1) ? std::int16_t{1} : std::int16_t{0});
}
