// Handlers of the family trees of the two panes.
#include "mainwindow/principale.h"

#include "framework/drapeaux_programme.h"
#include "platform/vb/events.h"

void principale::TreeView1_Expand(std::int16_t Index, platform::ui::Node& noeud) {
  CLS_Bib_ouverture* magasin = Bib_Ouverte[static_cast<std::size_t>(Index)].get();
  if (magasin == nullptr) return;
  for (platform::ui::Node* enfant = noeud.Child(); enfant != nullptr; enfant = enfant->Next()) {
    if (enfant->Tag() == "##...##") {
      magasin->Arbre_Chemise_MAJ(TreeView1(Index), &noeud);
      platform::vb::DoEvents();
      break;
    }
  }
}
