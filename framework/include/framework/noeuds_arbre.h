#pragma once
// Look-ups in a family tree, in node order (the order of creation).

#include "platform/ui/tree_view.h"

#include <string>
#include <vector>

// The first node that the test accepts; nullptr when none does.
template <class Test>
platform::ui::Node* Premier_Noeud(platform::ui::TreeView& arbre, Test test) {
  platform::ui::NodeCollection& noeuds = arbre.Nodes();
  for (std::int32_t k = 1; k <= noeuds.Count(); ++k) {
    if (test(noeuds(k))) return &noeuds(k);
  }
  return nullptr;
}

inline platform::ui::Node* Noeud_Etiquette(platform::ui::TreeView& arbre, const std::string& etiquette) {
  const std::vector<platform::ui::Node*> noeuds = arbre.Nodes().Tagged(etiquette);
  return noeuds.empty() ? nullptr : noeuds.front();
}

inline platform::ui::Node* Noeud_Cle(platform::ui::TreeView& arbre, const std::string& cle) { return arbre.Nodes().Find(cle); }

// Whether a node key holds a kind's letter: "F" a family, "D" an element, "T" a detail line.
inline bool Cle_Contient(const std::string& cle, char lettre) { return cle.find(lettre) != std::string::npos; }
