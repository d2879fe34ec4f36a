// Handlers of the family trees of the two panes: a click or a key makes the node's family
// and element the pane's current ones and shows them, whenever the pane shows another; an
// expansion fills a family.
#include "mainwindow/principale.h"
#include "catalogue/parametre_catalogue.h"
#include "framework/numero_texte.h"

#include "framework/cls_programme.h"
#include "framework/drapeaux_programme.h"
#include "platform/ui/keys.h"
#include "platform/vb/conversion.h"
#include "platform/vb/events.h"
#include "platform/vb/strings.h"

namespace {

using platform::vb::Variant;

enum class Genre_Noeud { Detail, Element, Famille, Catalogue, Autre };

// The first kind letter found decides: an element's key also holds its family's "F".
Genre_Noeud Genre(const std::string& cle) {
  if (cle.find('T') != std::string::npos) return Genre_Noeud::Detail;
  if (cle.find('D') != std::string::npos) return Genre_Noeud::Element;
  if (cle.find('F') != std::string::npos) return Genre_Noeud::Famille;
  if (cle.find('C') != std::string::npos || cle == "N0") return Genre_Noeud::Catalogue;
  return Genre_Noeud::Autre;
}

// "##CAT DEPARTEMENTS##" gives "DEPARTEMENTS".
std::string Code_Catalogue(const std::string& etiquette) {
  const std::string code = platform::vb::Trim(platform::vb::Mid(etiquette, 6));
  return code.substr(0, code.find("##"));
}

}  // namespace

void principale::Arbres_Relier() {
  using platform::ui::Control;
  using platform::ui::TreeView;
  // The click has moved the tree's selection already: it is followed even when an entry was
  // refused, which the field has shown back as stored.
  TreeView1.On(&TreeView::OnClick, [this](std::int16_t pane) {
    Arbre_Saisie_Valider(pane);
    TreeView1_Click(pane);
  });
  // A key, a typed letter or a folded family that moves the selection shows the node it
  // reaches, as a click on it does.
  TreeView1.On(&TreeView::OnSelectionMove, [this](std::int16_t pane) {
    Arbre_Saisie_Valider(pane);
    TreeView1_Click(pane);
  });
  TreeView1.On(&TreeView::OnDblClick, [this](std::int16_t pane) { TreeView1_DblClick(pane); });
  TreeView1.On(&Control::OnKeyDown, [this](std::int16_t pane, std::int16_t& code, std::int16_t shift) {
    TreeView1_KeyDown(pane, code, shift);
  });
  TreeView1.On(&Control::OnMouseDown, [this](std::int16_t pane, std::int16_t bouton, std::int16_t shift, float x,
                                             float y) { TreeView1_MouseDown(pane, bouton, shift, x, y); });
  TreeView1.On(&Control::OnMouseMove, [this](std::int16_t pane, std::int16_t bouton, std::int16_t shift, float x,
                                             float y) { TreeView1_MouseMove(pane, bouton, shift, x, y); });
  TreeView1.On(&TreeView::OnAfterLabelEdit, [this](std::int16_t pane, std::int16_t& cancel, std::string& texte) {
    TreeView1_AfterLabelEdit(pane, cancel, texte);
  });
  Menus_Relier();
}

// A commit that has moved its element to another family fills the tree again: the node the
// person reached is found again by its key.
void principale::Arbre_Saisie_Valider(std::int16_t pane) {
  platform::ui::TreeView& arbre = TreeView1(pane);
  const platform::ui::Node* atteint = arbre.SelectedItem();
  const std::string cle = atteint != nullptr ? atteint->Key() : "";
  Saisie_En_Cours_Valider();
  platform::ui::Node* retrouve = cle.empty() ? nullptr : arbre.Nodes().Find(cle);
  if (retrouve != nullptr && retrouve != arbre.SelectedItem()) {
    const Chargement_Fiche_Garde chargement;
    retrouve->Selected(true);
  }
}

void principale::Selection_Memoriser(std::int16_t pane) {
  const auto i = static_cast<std::size_t>(pane);
  CLS_Bib_ouverture* magasin = Bib_Ouverte[i].get();
  if (magasin == nullptr) return;
  magasin->Parametrage_Set(Parametre_Famille_Courante, Variant(Famille_Courante[i]), 0);
  magasin->Parametrage_Set(Parametre_Element_Courant, Variant(Numero(Element_Courant[i])), 0);
}

void principale::TreeView1_Click(std::int16_t Index) {
  const auto i = static_cast<std::size_t>(Index);
  platform::ui::TreeView& arbre = TreeView1(Index);
  if (arbre.SelectedItem() == nullptr || Bib_Ouverte[i] == nullptr) return;
  // Unticking the box commits the pending in-place edit, which closes the panel.
  if (fond_saisie.Visible()) Check1.Value(0);
  platform::ui::Node* noeud = arbre.SelectedItem();
  if (noeud == nullptr) return;
  std::string& famille = Famille_Courante[i];
  std::string& element = Element_Courant[i];
  switch (Genre(noeud->Key())) {
    case Genre_Noeud::Detail:
      return;
    case Genre_Noeud::Element: {
      const std::int16_t code = Numero(noeud->Tag());
      const bool change = Numero(element) != code;
      if (change) element = platform::vb::Str(Variant(code)) + ";";
      famille = noeud->Parent() != nullptr ? noeud->Parent()->Tag() : "";
      if (Affichage_Perime(Index)) Affiche_donnee(Index);
      if (!change) break;
      platform::ui::ListView& vue = ListView1(Index);
      std::int16_t rangee = Bib_Ouverte[i]->Tableau_active_ligne(vue, element);
      // An element that the table shown does not list yet (pasted since it was filled) fills it again.
      if (rangee <= 0 && Mode_Affichage_Lu(Index) == Affichage_Tableau) {
        Affiche_donnee(Index);
        rangee = Bib_Ouverte[i]->Tableau_active_ligne(vue, element);
      }
      if (rangee > 0 && vue.Visible()) Focus_Donner(Index, vue);
      break;
    }
    case Genre_Noeud::Famille: {
      // A family clicked from one of its elements shows the family again, in the table too.
      const bool avec_element = !element.empty();
      famille = platform::vb::Trim(noeud->Tag());
      element.clear();
      if (avec_element || Affichage_Perime(Index)) Affiche_donnee(Index);
      break;
    }
    case Genre_Noeud::Catalogue: {
      famille.clear();
      element.clear();
      // The root carries no catalogue code: the open catalogue stays.
      const std::string code = noeud->Key() == "N0" ? Bib_Ouverte[i]->Code_bibliotheqUE() : Code_Catalogue(noeud->Tag());
      if (code != Bib_Ouverte[i]->Code_bibliotheqUE()) Catalogue_Changer(Index, code);
      Affiche_donnee(Index);
      break;
    }
    case Genre_Noeud::Autre:
      break;
  }
  Selection_Memoriser(Index);
  if (Mode_Courant == Mode_Transfert) c_transfert(Index == 0 ? 1 : 0).Enabled(!famille.empty() || !element.empty());
  Stations_Departement_affiche();
}

// The search page is found by its key: the sheet removes the pages a catalogue has no use
// for, so its position varies.
void principale::TreeView1_DblClick(std::int16_t Index) {
  TreeView1_Click(Index);
  if (Mode_Affichage_Lu(Index) != Affichage_Fiche) return;
  platform::ui::TabCollection& onglets = onglet->Tabs();
  platform::ui::Tab* recherche = nullptr;
  for (std::int16_t k = 1; k <= onglets.Count(); ++k) {
    if (onglets(k).Key() == "rechercher") recherche = &onglets(k);
  }
  if (Numero(Element_Courant[static_cast<std::size_t>(Index)]) > 0) {
    onglets(1).Selected(true);
    return;
  }
  if (recherche != nullptr && recherche->Selected()) {
    onglets(1).Selected(true);
  } else if (Famille_Courante[static_cast<std::size_t>(Index)] == "Recherche") {
    if (recherche != nullptr) recherche->Selected(true);
    return;
  }
  if (aide_ss(0).Visible() && aide_ss(0).Enabled()) Focus_Donner(0, aide_ss(0));
}

void principale::TreeView1_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t) {
  if (KeyCode == platform::ui::vbKeyReturn) {
    TreeView1_DblClick(Index);
  } else if (KeyCode == platform::ui::vbKeyDelete) {
    Toolbar_reseau_ButtonClick(Index, Toolbar_reseau(Index).Buttons()(2));
  }
}

void principale::TreeView1_Expand(std::int16_t Index, platform::ui::Node& noeud) {
  CLS_Bib_ouverture* magasin = Bib_Ouverte[static_cast<std::size_t>(Index)].get();
  if (magasin == nullptr) return;
  // Only a node still waiting for its elements has its placeholder, as its first child.
  if (const platform::ui::Node* premier = noeud.Child(); premier != nullptr && premier->Tag() == "##...##") {
    magasin->Arbre_Chemise_MAJ(TreeView1(Index), &noeud);
    platform::vb::DoEvents();
  }
  if (Chargement_Fiche != 0 || (Programme().Option_general() & 2) == 2) return;
  const platform::ui::Node* choisi = TreeView1(Index).SelectedItem();
  if (choisi != nullptr && choisi->Text() == noeud.Text()) TreeView1_Click(Index);
  Selection_Memoriser(Index);
}
