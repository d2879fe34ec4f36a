/*
 * Drives a pane's family tree with simulated clicks and turns it into text that can be compared
 * with a tree rebuilt from disk. Montre() folds and unfolds the families of the shown tree, while
 * Relu() saves the open catalogue, reopens it in a separate store and fills a tree of its own.
 * Both pass through Contenu(), which drops what depends only on unfolding, so equal strings mean
 * equal content. The click helpers take a pane with each call, whereas Montre() and Relu() keep to
 * the pane given at construction.
 */
#include "arbre_verifie.h"

#include "platform/ui/form.h"
#include "platform/ui/simulated_user.h"
#include "platform/ui/tree_view.h"
#include "platform/vb/conversion.h"
#include "test_support/tree_outline.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

using platform::ui::Node;
using platform::ui::TreeView;

// The outline without what only says how far it was unfolded: the placeholders, the
// detail lines under an element and the expanded marks.
std::string Contenu(const TreeView& arbre) {
  std::istringstream lignes(test_support::Outline(arbre));
  std::string contenu;
  for (std::string ligne; std::getline(lignes, ligne);) {
    if (ligne.find("##...##") != std::string::npos) continue;
    // Each outline line must hold something other than spaces, since this position is then used as
    // an index.
    const std::size_t debut = ligne.find_first_not_of(' ');
    const std::string cle = ligne.substr(debut, ligne.find(' ', debut) - debut);
    const std::size_t d = cle.find('D');
    // A detail line's key is its element's key followed by a T part, so a key ending in "D22T1" is
    // skipped while one ending in "D22" stays. The T is sought only after the D.
    if (d != std::string::npos && cle.find('T', d) != std::string::npos) continue;
    if (ligne[debut] == '+') ligne.erase(debut, 1);
    contenu += ligne + "\n";
  }
  return contenu;
}

Node* Noeud_Cle(TreeView& arbre, const std::string& cle) {
  for (std::int32_t k = 1; k <= arbre.Nodes().Count(); ++k) {
    if (arbre.Nodes()(k).Key() == cle) return &arbre.Nodes()(k);
  }
  return nullptr;
}

// The first node with the tag wins. When none has it, the failure is recorded and the first node
// is returned only to keep the reference valid; the caller carries on with it.
Node& Noeud_Tag(TreeView& arbre, const std::string& tag) {
  for (std::int32_t k = 1; k <= arbre.Nodes().Count(); ++k) {
    if (arbre.Nodes()(k).Tag() == tag) return arbre.Nodes()(k);
  }
  ADD_FAILURE() << "no node tagged " << tag;
  return arbre.Nodes()(1);
}

// A bare form that exists only to own the tree filled by Relu().
struct Fenetre_Relue : platform::ui::Form {
  Fenetre_Relue() : Form("arbre_relu") {}
  TreeView TreeView1{*this, "TreeView1", 0};
};

}  // namespace

Arbre_Verifie::Arbre_Verifie(principale& fenetre, std::int16_t pane, Dialecte_Catalogue dialecte)
    : fenetre_(fenetre), pane_(pane), dialecte_(dialecte), surveillance_(fenetre.TreeView1(pane)) {}

void Arbre_Verifie::Cliquer_Famille(const std::string& tag, std::int16_t pane) {
  TreeView& arbre = fenetre_.TreeView1(pane);
  platform::ui::simulated_user::ClickNode(arbre, Noeud_Tag(arbre, tag));
}

void Arbre_Verifie::Cliquer_Element(const std::string& tag, std::int16_t code, std::int16_t pane) {
  TreeView& arbre = fenetre_.TreeView1(pane);
  Node& famille = Noeud_Tag(arbre, tag);
  if (!famille.Expanded()) platform::ui::simulated_user::ExpandNode(arbre, famille);
  for (Node* n = famille.Child(); n != nullptr; n = n->Next()) {
    // Val reads the number at the head of the tag, so tags with text after the code still match.
    if (platform::vb::Val(n->Tag()) == code) return platform::ui::simulated_user::ClickNode(arbre, *n);
  }
  ADD_FAILURE() << "no element " << code << " in " << tag;
}

void Arbre_Verifie::Presser(const std::string& cle, std::int16_t pane) {
  platform::ui::simulated_user::ClickButton(fenetre_.Toolbar_reseau(pane), fenetre_.Toolbar_reseau(pane).Buttons()(cle));
}

void Arbre_Verifie::Menu_Choisir(test_support::ScriptedInteraction& boites, const std::string& legende,
                                 const std::function<void()>& reponses, std::int16_t pane) {
  // The choice and the answers are queued before the right click, because the menu and its boxes
  // come up during that click. The pane must already have a selected node.
  boites.ExpectMenuChoice(legende);
  reponses();
  TreeView& arbre = fenetre_.TreeView1(pane);
  platform::ui::simulated_user::ClickNode(arbre, *arbre.SelectedItem(), platform::ui::vbRightButton);
}

std::string Arbre_Verifie::Montre() {
  TreeView& arbre = fenetre_.TreeView1(pane_);
  std::vector<std::string> familles;
  // Keys are gathered before anything is folded, since unfolding may add or remove nodes and shift
  // the indexes. Each family is then looked up again by its key.
  for (std::int32_t k = 1; k <= arbre.Nodes().Count(); ++k) {
    const Node& noeud = arbre.Nodes()(k);
    if (noeud.Parent() != nullptr && noeud.Key().find('D') == std::string::npos && noeud.Child() != nullptr) {
      familles.push_back(noeud.Key());
    }
  }
  for (const std::string& cle : familles) {
    Node* famille = Noeud_Cle(arbre, cle);
    if (famille == nullptr) continue;
    // A family already open is folded first, so that the unfolding really takes place for it as
    // well.
    if (famille->Expanded()) platform::ui::simulated_user::CollapseNode(arbre, *famille);
    platform::ui::simulated_user::ExpandNode(arbre, *famille);
  }
  return Contenu(arbre);
}

std::string Arbre_Verifie::Relu() {
  CLS_Bib_ouverture& ouvert = *fenetre_.Bib_Ouverte[static_cast<std::size_t>(pane_)];
  std::string fichier = ouvert.fichier_stockage();
  // The save writes to the catalogue's own storage file, so calling Relu() changes the disk and
  // not just the comparison.
  EXPECT_TRUE(ouvert.Fichier_base_enregistre(fichier));
  CLS_Bib_ouverture relu(dialecte_);
  EXPECT_TRUE(relu.Fichier_base_ouvre(fichier, ouvert.Code_bibliotheqUE(), false));
  Fenetre_Relue fenetre;
  bool en_une_fois = true;
  std::string etiquette;
  relu.Arbre_Chemise_affiche(fenetre.TreeView1, "", nullptr, 0, true, en_une_fois, etiquette);
  return Contenu(fenetre.TreeView1);
}
