// A family tree filled again (undo, redo, a sort, a display switch, a dialog's changes) keeps
// the families the person had unfolded or folded, and selects the node of the pane's element
// again, in the automatic family that now holds it when a change has moved it there.
#include "mainwindow/principale.h"
#include "framework/numero_texte.h"

#include "framework/drapeaux_programme.h"
#include "framework/noeuds_arbre.h"
#include "mainwindow/familles_commandes.h"

#include <map>
#include <string>

namespace {

using platform::ui::Node;

bool Est_Element(const Node& noeud) { return noeud.Key().find('D') != std::string::npos; }

// A family or catalogue node by the tags of its parents and its own.
std::string Chemin(const Node& noeud) {
  std::string chemin = noeud.Tag();
  for (const Node* parent = noeud.Parent(); parent != nullptr; parent = parent->Parent()) {
    chemin = parent->Tag() + "\t" + chemin;
  }
  return chemin;
}

// Walks the nodes above the elements (the root, the catalogues and the families) in order.
template <class Visite>
void Parcourir(Node* premier, const Visite& visite) {
  for (Node* noeud = premier; noeud != nullptr; noeud = noeud->Next()) {
    if (Est_Element(*noeud)) return;
    visite(*noeud);
    Parcourir(noeud->Child(), visite);
  }
}

Node* Premier(platform::ui::TreeView& arbre) { return arbre.Nodes().Count() > 0 ? &arbre.Nodes()(1) : nullptr; }

// The element's node among the family's children, the family filled first; found by its
// key, so that the family's other element nodes need not be made.
Node* Element_Sous(Node& famille, std::int16_t code) {
  famille.Expanded(true);
  Node* noeud = famille.Tree().Nodes().Find(famille.Key() + "D" + std::to_string(code));
  return noeud != nullptr && noeud->Parent() == &famille ? noeud : nullptr;
}

}  // namespace

void principale::Arbre_Remplir(std::int16_t pane, const std::function<void()>& remplir) {
  platform::ui::TreeView& arbre = TreeView1(pane);
  std::map<std::string, bool> deplies;
  Parcourir(Premier(arbre), [&](Node& noeud) {
    if (noeud.Children() > 0) deplies[Chemin(noeud)] = noeud.Expanded();
  });
  remplir();
  if (deplies.empty()) return;
  {
    const Chargement_Fiche_Garde chargement;
    Parcourir(Premier(arbre), [&](Node& noeud) {
      const auto trouve = deplies.find(Chemin(noeud));
      if (trouve != deplies.end() && noeud.Children() > 0) noeud.Expanded(trouve->second);
    });
  }
  Noeud_Courant_Choisir(pane);
}

void principale::Noeud_Courant_Choisir(std::int16_t pane) {
  const auto i = static_cast<std::size_t>(pane);
  platform::ui::TreeView& arbre = TreeView1(pane);
  CLS_Bib_ouverture& magasin = *Bib_Ouverte[i];
  const std::int16_t code = Numero(Element_Courant[i]);
  const Chargement_Fiche_Garde chargement;
  // A change of its value has moved the element to another automatic family (an element
  // that an undo has taken away has none).
  std::int32_t enregistrement = 0;
  if (code > 0) magasin.Element_Charge(0, platform::vb::Variant(code), enregistrement);
  if (enregistrement > 0 && Famille_Courante[i].rfind("##F", 0) == 0) {
    const std::string automatique = Famille_Automatique_De(magasin, magasin, code);
    if (automatique != Famille_Courante[i] && Noeud_Etiquette(arbre, automatique) != nullptr) {
      Famille_Courante[i] = automatique;
      Selection_Memoriser(pane);
    }
  }
  Node* famille = nullptr;
  Node* catalogue = nullptr;
  Parcourir(Premier(arbre), [&](Node& noeud) {
    if (noeud.Key().find('F') != std::string::npos) {
      if (famille == nullptr && noeud.Tag() == Famille_Courante[i]) famille = &noeud;
    } else if (noeud.Key().find('C') != std::string::npos && catalogue == nullptr) {
      catalogue = &noeud;
    }
  });
  Node* cible = famille != nullptr ? famille : catalogue;
  if (famille != nullptr && code > 0) {
    const bool depliee = famille->Expanded();
    if (Node* element = Element_Sous(*famille, code)) {
      cible = element;
    } else {
      famille->Expanded(depliee);
    }
  }
  if (cible == nullptr) return;
  cible->Selected(true);
  cible->EnsureVisible();
}

void principale::Arbre_Suivre_Element(std::int16_t pane) {
  const platform::ui::Node* choisi = TreeView1(pane).SelectedItem();
  const std::int16_t code = Numero(Element_Courant[static_cast<std::size_t>(pane)]);
  if (code <= 0 || (choisi != nullptr && Est_Element(*choisi) && Numero(choisi->Tag()) == code &&
                    choisi->Parent() != nullptr && choisi->Parent()->Tag() == Famille_Courante[static_cast<std::size_t>(pane)])) {
    return;
  }
  affiche_bibli(pane);
}
