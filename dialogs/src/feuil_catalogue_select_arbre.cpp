// The catalogue chooser's tree and list: the pick of the current tab, the splitter between
// them and the sort by a list column.
#include "dialogs/feuil_catalogue_select.h"
#include "feuil_catalogue_select_outils.h"

#include "catalogue/cls_bib_ouverture.h"
#include "framework/drapeaux_programme.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"

#include <cmath>

namespace {

using catalogue_select::Champ;
using catalogue_select::Contient;
using catalogue_select::Nombre_Texte;
using platform::ui::Node;

// Width of the strip along the tree's right edge that acts as the splitter: with a tree 4000 wide,
// it starts just past x = 3500.
constexpr std::int32_t kBord_Separation = 500;
constexpr int kCurseur_Separation = 101;

}  // namespace

// Stores the pick of the current tab as text of two fields, which the reply and the list read back
// with Champ. The letters in the node's key are tested in the order T, D, F, so a key holding both
// T and D counts as a detail line.
void feuil_catalogue_select::Choix_Noter(const Node& noeud) {
  const std::string& cle = noeud.Key();
  const std::string parent = noeud.Parent() != nullptr ? noeud.Parent()->Tag() : "";
  Choix_Onglet& choix = Choix_Courant();
  if (Contient(cle, 'T')) {
    // For a detail line, field 1 is the Tag of the element that owns it and field 2 the line
    // number: element "12", line "3" gives "12;3;".
    choix = {parent + ";" + noeud.Tag() + ";", true};
  } else if (Contient(cle, 'D')) {
    // For an element, field 1 is the parent's Tag and field 2 the element code, so the code sits
    // one field further than for a detail line.
    choix = {parent + ";" + noeud.Tag() + ";", false};
  } else if (Contient(cle, 'F')) {
    // A family alone leaves field 2 empty, which Reponse_Envoyer takes as nothing to send.
    choix = {noeud.Tag() + ";;", false};
  } else if (cle.size() > 2) {
    // Any other key longer than two characters clears the pick; a shorter one, such as the root's
    // "N0", leaves the earlier pick in place.
    choix = {};
  }
}

void feuil_catalogue_select::TreeView1_Click() {
  const Node* choisi = TreeView1.SelectedItem();
  if (choisi == nullptr || choisi->Key().size() <= 2) return;
  // The key is copied because the node is looked up again by it after the tab change, instead of
  // relying on the earlier pointer.
  const std::string cle = choisi->Key();
  // A node of the flat list belongs to the current tab.
  const std::int16_t t = Onglet_Du_Noeud(cle);
  // Zero means that the key lies under no recorded catalogue, in which case the current tab is
  // kept.
  const bool change = t != 0 && t != Onglet_Courant && t <= onglet.Tabs().Count();
  if (change) Onglet_Choisir(t);
  const Node* noeud = Noeud_Cle(TreeView1, cle);
  if (noeud == nullptr) return;
  // This comes after the tab change, since the pick is written to whichever tab is current.
  Choix_Noter(*noeud);
  if (Mode_Liste != 3 || Bib_Catalogue == nullptr) return;
  // After a tab change the list is refilled before the rows of the picked element are looked for
  // in it.
  if (change) Bib_Catalogue->Tableau_Affiche(ListView1, "TOUS");
  // The rows of the element; for a detail line, those of the element that owns it.
  const Choix_Onglet& choix = Choix_Courant();
  const std::string element = Champ(choix.texte, choix.ligne_detail ? 1 : 2);
  if (Bib_Catalogue->Tableau_active_ligne(ListView1, element.empty() ? "" : element + ";") > 0 &&
      ListView1.CanTakeFocus()) {
    ListView1.SetFocus();
  }
}

// The click runs first so that the pick is up to date, then the double click acts as the
// "selection" button, provided that button is visible.
void feuil_catalogue_select::TreeView1_DblClick() {
  TreeView1_Click();
  platform::ui::Button& selection = Toolbar_principale.Buttons()("selection");
  if (!selection.Visible()) return;
  const Node* noeud = TreeView1.SelectedItem();
  // In a MAT2 tab, a node with children is not sent as a choice by a double click.
  if (Onglet_Champ(1) == "MAT2" && noeud != nullptr && noeud->Children() > 0) return;
  Toolbar_principale_ButtonClick(selection);
}

void feuil_catalogue_select::TreeView1_KeyDown(std::int16_t& KeyCode, std::int16_t) {
  if (KeyCode == platform::ui::vbKeyReturn) TreeView1_DblClick();
}

// Fills a node on its first opening, after making the tab that owns it current. Element_Montrer
// relies on this when it expands a family.
void feuil_catalogue_select::TreeView1_Expand(Node& Node) {
  if (Chargement_Fiche) return;
  const std::string cle = Node.Key();
  if (cle.size() > 2) {
    const std::int16_t t = Onglet_Du_Noeud(cle);
    if (t != 0 && t != Onglet_Courant && t <= onglet.Tabs().Count()) Onglet_Choisir(t);
  }
  platform::ui::Node* noeud = Noeud_Cle(TreeView1, cle);
  if (noeud == nullptr || Bib_Catalogue == nullptr) return;
  // Only a node whose first child is the "##...##" placeholder is filled, so one already loaded is
  // not read again.
  if (noeud->Child() == nullptr || noeud->Child()->Tag() != "##...##") return;
  const platform::ui::Screen::HourglassPointer sablier;
  Bib_Catalogue->Arbre_Chemise_MAJ(TreeView1, noeud);
}

// Works the splitter while the list is shown: it changes the pointer near the tree's right edge
// and, with a button held, resizes the tree.
void feuil_catalogue_select::TreeView1_MouseMove(std::int16_t Button, std::int16_t, float x, float y) {
  if (Mode_Liste != 3) return;
  if (x > static_cast<float>(TreeView1.Width() - kBord_Separation)) {
    // The test keeps the cursor from being loaded again at each move within the strip.
    if (TreeView1.MousePointer() != platform::ui::vbCustom) {
      TreeView1.MouseIcon(platform::ui::LoadResPicture(kCurseur_Separation, platform::ui::vbResCursor));
      TreeView1.MousePointer(platform::ui::vbCustom);
    }
    if (Button != 0) {
      // The width changes by the distance moved since the last event: width 4000, last x 3850 and
      // new x 3900 give 4050.
      const auto largeur =
          static_cast<std::int32_t>(std::lround(std::fabs(static_cast<float>(TreeView1.Width()) + x - Position_Souris[2])));
      TreeView1.Width(largeur);
      // Liste_Actualise reads this Tag to give the tree its width again when the list is shown.
      TreeView1.Tag(platform::vb::CStr(platform::vb::Variant(largeur)));
      Form_Resize();
    }
  } else if (TreeView1.MousePointer() != platform::ui::vbDefault) {
    TreeView1.MousePointer(platform::ui::vbDefault);
  }
  // Recorded during a drag too, because the tree's left edge stays put and each step is measured
  // from the previous one.
  Position_Souris[2] = x;
  Position_Souris[3] = y;
}

// The column's Tag keeps the property the column shows, which the refill reads: the
// direction of its last sort is kept beside it.
void feuil_catalogue_select::ListView1_ColumnClick(platform::ui::ColumnHeader& ColumnHeader) {
  if (Bib_Catalogue == nullptr) return;
  // A column without an entry starts at false, so its first click sorts with a negative number:
  // column 1 passes -2, then 2 on the next click.
  bool& descendant = tri_descendant_[ColumnHeader.Index()];
  descendant = !descendant;
  const auto propriete = static_cast<std::int16_t>(ColumnHeader.Index() + 1);
  Bib_Catalogue->Fichier_tri(descendant ? static_cast<std::int16_t>(-propriete) : propriete);
  // Both the list and the tree are redrawn, since the sort was made in the catalogue that feeds
  // them.
  Bib_Catalogue->Tableau_Affiche(ListView1, "TOUS");
  Bib_Catalogue->Arbre_Liste_affiche(TreeView1, nullptr);
}

void feuil_catalogue_select::ListView1_MouseUp(std::int16_t Button, std::int16_t, float x, float y) {
  if (Button == 0) return;
  Choix_Onglet& choix = Choix_Courant();
  // Read before the pick is overwritten below; the comparison with the new element is what tells a
  // second click from a first.
  const std::int16_t precedent = Numero(Champ(choix.texte, 2));
  const platform::ui::ListItem* rangee = ListView1.SelectedItem();
  // The family in field 1 is kept and only the element is replaced, by the number in the row's
  // Tag.
  if (rangee != nullptr) choix = {Champ(choix.texte, 1) + ";" + Nombre_Texte(Numero(rangee->Tag())) + ";", false};
  const std::int16_t element = Numero(Champ(choix.texte, 2));
  if (Bib_Catalogue != nullptr) Element_Montrer(element, Champ(choix.texte, 1));
  if (rangee == nullptr) {
    GESTWIN::Barre_Etat_Message(
        *this, GESTWIN::Information,
        "Pour sélectionner une élément, il suffit d'un clic sur l'une de ses lignes comportant ses données.");
    return;
  }
  if (element != precedent) {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information,
                                "Cliquez sur la commande 'Catalogue' pour modifier une des données affichées...");
    return;
  }
  // A second click on the picked element opens the search panel on the cell clicked.
  fond_saisie.Left(ListView1.Left() + static_cast<std::int32_t>(x));
  fond_saisie.Top(ListView1.Top() + static_cast<std::int32_t>(y));
  platform::ui::ColumnHeaderCollection& colonnes = ListView1.ColumnHeaders();
  double total = 0;
  std::int16_t colonne = 0;
  // Column widths are added up until they reach x: with widths 1000 and 1500, x = 1800 stops at
  // column 2. Past the last column, a message is shown instead of the panel.
  while (total < x) {
    ++colonne;
    if (colonne > colonnes.Count()) {
      GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information,
                                  "Un clic sur une colonne permet de modifier la donnée concernée.");
      return;
    }
    total = std::round(total + colonnes(colonne).Width());
  }
  // An x of zero or less never enters the loop and leaves column 0, which is raised to 1.
  Saisie_init(std::max<std::int16_t>(colonne, 1), static_cast<std::int16_t>(rangee->Index()));
}
