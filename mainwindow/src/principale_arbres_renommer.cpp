// A family renamed in place in the tree.
#include "mainwindow/principale.h"

#include "platform/vb/strings.h"

// An empty or unchanged name does nothing; a name the store refuses (a built-in family,
// a family missing from the families file) leaves the node as it was. The store may clean
// or number the name: the node, the pane and the parameters go on with the name it wrote.
void principale::TreeView1_AfterLabelEdit(std::int16_t Index, std::int16_t& Cancel, std::string& NewString) {
  const auto i = static_cast<std::size_t>(Index);
  CLS_Bib_ouverture* magasin = Bib_Ouverte[i].get();
  platform::ui::TreeView& arbre = TreeView1(Index);
  platform::ui::Node* noeud = arbre.SelectedItem();
  const std::string nom = platform::vb::Trim(NewString);
  const std::string& famille = Famille_Courante[i];
  if (magasin == nullptr || noeud == nullptr || nom.empty() || nom == platform::vb::Trim(famille) ||
      famille.empty() || famille.rfind("##", 0) == 0) {
    Cancel = 1;
    return;
  }
  Memo_Prendre(Index, "Renommer une famille");
  if (!magasin->Chemise_Modifie(famille, NewString, 0, "EXISTANT", "EXISTANT", &arbre, noeud)) {
    Cancel = 1;
    return;
  }
  NewString = noeud->Text();
  Famille_Courante[i] = noeud->Tag();
  Selection_Memoriser(Index);
  // The family page shows the name it now has.
  Affiche_donnee(Index);
}
