// The catalogue chooser's controls as designed, and the wiring of their events.
#include "dialogs/feuil_catalogue_select.h"

#include "dialogs/boutons_dessin.h"
#include "dialogs/panneau_saisie.h"
#include "dessin_fenetre.h"

#include "catalogue/cls_bib_ouverture.h"

namespace {

using platform::ui::Button;
using platform::ui::Control;

// The code goes by these keys: Form_Activate shows either "annuler" and "selection" or "quitter",
// and Form_KeyDown presses "CATALOGUE", "selection" or "annuler" through them. A key changed here
// must change there too.
constexpr Bouton_Dessin kBoutons_Principale[] = {
    {"CATALOGUE", "Catalogue", "Modification du contenu du catalogue"},
    {"", "", "", platform::ui::tbrSeparator},
    {"annuler", "Annuler", "Annule la sélection (Echap.)"},
    {"selection", "Sélectionner", "Sélection de l'élément en cours (Ctrl+Entrée)"},
    {"quitter", "Quitter", "Ferme la fenêtre de consultation des éléments (Ctrl+Entrée)"},
};

// These buttons have no caption, so the tooltip is their only text. "Tableau", "petit" and "grand"
// are check buttons, which stay pressed; "recherche" keeps the default style of Bouton_Dessin.
constexpr Bouton_Dessin kBoutons_Affichage[] = {
    {"Tableau", "", "Permet d'afficher la liste des éléments sous forme de tableau", platform::ui::tbrCheck},
    {"", "", "", platform::ui::tbrSeparator},
    {"recherche", "", "Permet la recherche d'un élément en fonction de l'une de ses propriétés"},
    {"", "", "", platform::ui::tbrSeparator},
    {"petit", "", "Affichage de la liste en petits icônes", platform::ui::tbrCheck},
    {"grand", "", "Affichage de la liste en grands icônes", platform::ui::tbrCheck},
};

// Twips inside each control's container: the window, the search panel. The tree's width is
// the one it keeps beside the list; alone, and with the tab strip and the list, it follows
// the window's size.
constexpr std::int32_t kLargeur = 11100;
constexpr std::int32_t kHauteur = 7800;
constexpr std::int32_t kHaut_Onglets = 1380;
constexpr std::int32_t kHaut_Arbre = kHaut_Onglets + feuil_catalogue_select::kHauteur_Onglets;
// 7800 - 900 - 1800 = 5100, so the tree ends at 6900, level with the tab strip (1380 + 5520) and
// above the status bar, whose top is at 7455.
constexpr std::int32_t kHauteur_Arbre = kHauteur - 900 - kHaut_Arbre;
// The list starts at 4020, where the tree ends (120 + 3900), and ends at 10850 with the tab strip.
// In the search panel the second step button ends at 3960, level with the first entry field.
constexpr Place_Controle kPlaces[] = {
    {"Label1", -1, 240, 210, 3900, 300},
    {"Toolbar_principale", -1, kLargeur - 200 - 5100, 0, 5100, 780},
    {"Toolbar_affichage", -1, 120, 840, 2400, 450},
    {"onglet", -1, 120, kHaut_Onglets, kLargeur - 370, kHauteur - 900 - kHaut_Onglets},
    {"TreeView1", -1, 120, kHaut_Arbre, 3900, kHauteur_Arbre},
    {"ListView1", -1, 4020, kHaut_Arbre, kLargeur - 4270, kHauteur_Arbre},
    {"fond_saisie", -1, 1000, 2000, 4320, 900},
    {"Saisie2", 0, 60, 60, 3900, 300},
    {"Saisie2", 1, 60, 420, 3060, 300},
    {"c_saisie", 0, 3180, 420, 360, 300},
    {"c_saisie", 1, 3600, 420, 360, 300},
    {"Check1", -1, 4020, 60, 240, 240},
    {"StatusBar1", -1, 0, kHauteur - 345, kLargeur, 345},
};

}  // namespace

feuil_catalogue_select::feuil_catalogue_select(Dialecte_Catalogue dialecte)
    : Form("feuil_catalogue_select"), dialecte_(dialecte) {
  Controles_Creer();
  // Wired last, so that what the setup raises, such as a resize from Move, reaches no handler of
  // this class before the controls are in place.
  Evenements_Relier();
}

// Defined here because the header only declares CLS_Bib_ouverture, and destroying the unique_ptr
// to it needs the complete type.
feuil_catalogue_select::~feuil_catalogue_select() = default;

void feuil_catalogue_select::Controles_Creer() {
  // The form receives keys before the focused control; without this, Form_KeyDown would miss
  // Enter, Escape and F4 typed in the tree.
  KeyPreview(true);
  Move(0, 0, kLargeur, kHauteur);

  Label1.Caption("Sélection dans une bibliothèque");
  Label1.FontBold(true);
  Boutons_Creer(Toolbar_principale, kBoutons_Principale);
  Boutons_Creer(Toolbar_affichage, kBoutons_Affichage);
  for (std::int16_t k = 0; k < 3; ++k) ImageList1.Load(k, *this);
  ListView1.Visible(false);

  fond_saisie.Visible(false);
  // Loaded with the panel as container, so the places in kPlaces are relative to it.
  Saisie2.Load(0, fond_saisie).style_titre(true);
  Saisie2.Load(1, fond_saisie);
  c_saisie.Load(0, fond_saisie).ToolTipText("Active la ligne de l'élément précédent");
  c_saisie(0).Picture(platform::ui::LoadResPicture(41, platform::ui::vbResIcon));
  c_saisie.Load(1, fond_saisie).ToolTipText("Active la ligne de l'élément suivant");
  c_saisie(1).Picture(platform::ui::LoadResPicture(42, platform::ui::vbResIcon));
  Check1.Value(platform::ui::vbChecked);

  for (int k = 0; k < 3; ++k) StatusBar1.Panels().Add();
  StatusBar1.Panels()(1).Visible(false);
  StatusBar1.Panels()(2).Visible(false);
  // Comes after every Load: the table names elements of Saisie2 and c_saisie, and one not yet
  // loaded would be error 730.
  Controles_Placer(*this, kPlaces);
}

void feuil_catalogue_select::Evenements_Relier() {
  OnLoad = [this] { Form_Load(); };
  OnActivate = [this] { Form_Activate(); };
  OnDeactivate = [this] { Form_Deactivate(); };
  OnResize = [this] { Form_Resize(); };
  OnUnload = [this](std::int16_t& cancel) { Form_Unload(cancel); };
  // The code goes by reference so that the 0 written by Form_KeyDown gets back to the form and
  // cancels the key.
  OnKeyDown = [this](std::int16_t& code, std::int16_t shift) { Form_KeyDown(code, shift); };
  OnKeyPress = [this](std::int16_t& caractere) { Form_KeyPress(caractere); };
  onglet.OnClick = [this] { onglet_Click(); };
  Toolbar_principale.OnButtonClick = [this](Button& bouton) { Toolbar_principale_ButtonClick(bouton); };
  Toolbar_affichage.OnButtonClick = [this](Button& bouton) { Toolbar_affichage_ButtonClick(bouton); };

  TreeView1.OnClick = [this] { TreeView1_Click(); };
  TreeView1.OnDblClick = [this] { TreeView1_DblClick(); };
  TreeView1.OnExpand = [this](platform::ui::Node& noeud) { TreeView1_Expand(noeud); };
  TreeView1.OnKeyDown = [this](std::int16_t& code, std::int16_t shift) { TreeView1_KeyDown(code, shift); };
  TreeView1.OnMouseMove = [this](std::int16_t bouton, std::int16_t shift, float x, float y) {
    TreeView1_MouseMove(bouton, shift, x, y);
  };
  ListView1.OnColumnClick = [this](platform::ui::ColumnHeader& colonne) { ListView1_ColumnClick(colonne); };
  ListView1.OnMouseUp = [this](std::int16_t bouton, std::int16_t shift, float x, float y) {
    ListView1_MouseUp(bouton, shift, x, y);
  };

  Check1.OnClick = [this] { Check1_Click(); };
  // Serves the step buttons and the panel's background; the entry fields and the check box are
  // wired separately.
  Panneau_Saisie_Relier(*this);
  Saisie2.On(&platform::ui::Saisie::OnChange, [this](std::int16_t i) { Saisie2_Change(i); });
  Saisie2.On(&Control::OnLostFocus, [this](std::int16_t i) { Saisie2_LostFocus(i); });
  Saisie2.On(&Control::OnGotFocus, [this](std::int16_t i) { Saisie2_GotFocus(i); });
}
