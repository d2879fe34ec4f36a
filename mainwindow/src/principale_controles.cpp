// The controls of the main window as its design describes them, and the wiring of its
// events to its procedures.
#include "mainwindow/principale.h"

#include <stdexcept>
#include <utility>

namespace {

using platform::ui::Container;
using platform::ui::Control;
using platform::ui::Member;
using Controle = Dessin_Fenetre::Controle;

// A line takes two end points instead of a size: left 100 and width 50 give X1 = 100 and X2 = 150.
// Any other control is moved when at least one dimension is positive, and keeps its own place when
// both are zero.
void Geometrie_Appliquer(Control& controle, const Dessin_Fenetre::Geometrie& g) {
  if (auto* ligne = dynamic_cast<platform::ui::Line*>(&controle)) {
    ligne->X1(g.gauche);
    ligne->Y1(g.haut);
    ligne->X2(g.gauche + g.largeur);
    ligne->Y2(g.haut + g.hauteur);
  } else if (g.largeur > 0 || g.hauteur > 0) {
    controle.Move(g.gauche, g.haut, g.largeur, g.hauteur);
  }
}

// Sets the caption if the control is a T and tells whether it was, which lets the caller chain
// kinds with || and stop at the first match.
template <class T>
bool Legende(Control& controle, const std::string& texte) {
  auto* genre = dynamic_cast<T*>(&controle);
  if (genre != nullptr) genre->Caption(texte);
  return genre != nullptr;
}

// An input control takes its text even when empty. For the other kinds an empty text leaves the
// present caption alone, and a kind outside the chain is passed over without error.
void Legende_Appliquer(Control& controle, const std::string& texte) {
  if (auto* champ = dynamic_cast<platform::ui::Saisie*>(&controle)) {
    champ->Intitule(texte);
    return;
  }
  if (texte.empty()) return;
  static_cast<void>(Legende<platform::ui::Label>(controle, texte) || Legende<platform::ui::Frame>(controle, texte) ||
                    Legende<platform::ui::CommandButton>(controle, texte) ||
                    Legende<platform::ui::CheckBox>(controle, texte) ||
                    Legende<platform::ui::Button3D>(controle, texte) ||
                    Legende<platform::ui::Panel3D>(controle, texte));
}

// A grid's size and headers, when its design gives them.
void Grille_Appliquer(platform::ui::Grid& grille, const Controle& d) {
  // Zero in the design means "keep the grid's own value", here and for the widths below. The
  // counts come first because the width loop runs up to the resulting MaxCols, even when the
  // design gave no column count.
  if (d.colonnes > 0) grille.MaxCols(d.colonnes);
  if (d.lignes > 0) grille.MaxRows(d.lignes);
  if (d.largeur_entete > 0) grille.ColWidth(0, d.largeur_entete);
  if (d.largeur_colonne > 0) {
    for (std::int32_t colonne = 1; colonne <= grille.MaxCols(); ++colonne) grille.ColWidth(colonne, d.largeur_colonne);
  }
  // Writing a header moves the grid's current cell, which stays on the last header written.
  const auto entete = [&grille](std::int32_t colonne, std::int32_t ligne, const std::string& texte) {
    grille.Col(colonne);
    grille.Row(ligne);
    grille.Text(texte);
  };
  // Column 0 and row 0 hold the headers, so the list's entry 0 goes to column 1, row 0; the row
  // headers below follow the same shift.
  for (std::size_t k = 0; k < d.entetes_colonnes.size(); ++k) {
    entete(static_cast<std::int32_t>(k + 1), 0, d.entetes_colonnes[k]);
  }
  for (std::size_t k = 0; k < d.entetes_lignes.size(); ++k) entete(0, static_cast<std::int32_t>(k + 1), d.entetes_lignes[k]);
}

// What only some kinds have: an input control's unit, style and columns, a label's font
// and wrapping, a toolbar's fit.
void Genre_Appliquer(Control& controle, const Controle& d) {
  // Each control takes one branch at most. Bold and wrapping are only ever switched on, so a false
  // in the design does not undo a label's own setting, whereas a toolbar's fit is set either way.
  if (auto* champ = dynamic_cast<platform::ui::Saisie*>(&controle)) {
    champ->unite(d.unite);
    champ->style_titre(d.titre);
    champ->Columns(d.colonne_intitule, d.colonne_unite);
  } else if (auto* etiquette = dynamic_cast<platform::ui::Label*>(&controle)) {
    if (d.gras) etiquette->FontBold(true);
    if (d.retour_ligne) etiquette->WordWrap(true);
  } else if (auto* barre = dynamic_cast<platform::ui::Toolbar*>(&controle)) {
    barre->FitToButtons(d.ajuste);
  } else if (auto* grille = dynamic_cast<platform::ui::Grid*>(&controle)) {
    Grille_Appliquer(*grille, d);
  }
}

}  // namespace

// The order matters: Barres_Creer looks its toolbars up among the controls just built and throws
// if one is missing, and the record sheet's services are given controls that must exist by then.
// Events are wired last, so handlers set there cannot run while the window is half built.
principale::principale(Profil_Bibliotheque profil, const Dessin_Fenetre& dessin)
    : Form("principale"), dessin_(dessin), profil_(std::move(profil)) {
  LinkTopic("PRINCIPALE");
  LinkMode(platform::ui::vbLinkSource);
  KeyPreview(true);
  Controles_Creer();
  Barres_Creer();
  Fiche_Services = std::make_unique<Fiche>(Controles_Fiche());
  Evenements_Relier();
}

principale::~principale() = default;

void principale::Controles_Creer() {
  const Dessin_Fenetre::Geometrie& g = dessin_.fenetre;
  Move(g.gauche, g.haut, g.largeur, g.hauteur);
  for (int k = 0; k < 3; ++k) StatusBar1.Panels().Add();
  StatusBar1.Panels()(1).Visible(false);
  StatusBar1.Panels()(2).Visible(false);

  // Maps a design name to what builds that control. A name absent from this table is not an error
  // in itself: Controles_Construire then looks for a member that already exists.
  const std::map<std::string, Fabrique> fabriques = {
      {"fond", Element(fond)},
      {"TreeView1", Element(TreeView1)},
      {"ListView1", Element(ListView1)},
      {"ImageList1", Element(ImageList1)},
      {"Toolbar_reseau", Element(Toolbar_reseau)},
      {"c_transfert", Element(c_transfert)},
      {"onglet", Unique(onglet)},
      {"fiche", Element(fiche)},
      {"Fiche_intro", Unique(Fiche_intro)},
      {"Label1", Element(Label1)},
      {"Saisie1", Element(Saisie1)},
      {"fiche_combo", Liste_Seule(fiche_combo)},
      {"Fiche_Check", Element(Fiche_Check)},
      {"fiche_text",
       [this](const Controle& d, Container& dans) -> Member& {
         // This box has its own function because its multiline setting is passed at construction.
         // A second design entry of the same name would replace, and destroy, the first box.
         fiche_text = std::make_unique<platform::ui::TextBox>(dans, d.nom, -1, d.multiligne);
         return *fiche_text;
       }},
      {"saisie_c", Element(saisie_c)},
      {"saisie_cx", Unique(saisie_cx)},
      {"Line1", Element(Line1)},
      {"fiche_dessin_fond", Unique(fiche_dessin_fond)},
      {"fiche_dessin", Unique(fiche_dessin)},
      {"Toolbar_dessin", Unique(Toolbar_dessin)},
      {"vaSpread1", Unique(vaSpread1)},
      {"Toolbar_details", Unique(Toolbar_details)},
      {"detail_total", Unique(detail_total)},
      {"fiche_rech_c", Element(fiche_rech_c)},
      {"rech_Combo", Element(rech_Combo)},
      {"rech_ss", Element(rech_ss)},
      {"param_c", Element(param_c)},
      {"param_Combo", Element(param_Combo)},
      {"param_ss", Element(param_ss)},
      {"divers1_c", Unique(divers1_c)},
      {"divers1_combo", Element(divers1_combo)},
      {"divers1_ss", Element(divers1_ss)},
      {"c_aide", Element(c_aide)},
      {"aide_ss",
       [this](const Controle& d, Container& dans) -> Member& { return aide_ss.Load(d.index, dans, d.multiligne); }},
      {"aide_lbl", Element(aide_lbl)},
      {"c_saisie", Element(c_saisie)},
      {"Line2", Element(Line2)},
      {"SSPanel1", Unique(SSPanel1)},
      {"ListView2", Unique(ListView2)},
      {"ListView3", Unique(ListView3)},
      {"C_ajouter", Unique(C_ajouter)},
      {"C_enlever", Unique(C_enlever)},
  };
  // Columns and tabs come after this call, since they are added to list views and a tab control
  // that it builds.
  Controles_Construire(dessin_.controles, fabriques);
  for (const Dessin_Fenetre::Colonne& c : dessin_.colonnes) {
    // Looked up by name and index, so a column meant for a list the design never built stops the
    // construction with an exception.
    auto* liste = Find<platform::ui::ListView>(c.nom, c.index);
    if (liste == nullptr) throw std::logic_error("the design names no list view " + c.nom);
    liste->ColumnHeaders().Add(-1, "", c.legende, c.largeur);
  }
  for (const Onglet_Dessin& o : dessin_.onglets) onglet->Tabs().Add(-1, o.cle, o.legende).ToolTipText(o.bulle);
}

// Works strictly in the design's order. A container must be listed before the controls it holds,
// because Conteneur searches among the members that exist at that moment.
void principale::Controles_Construire(const std::vector<Controle>& controles,
                                      const std::map<std::string, Fabrique>& fabriques) {
  for (const Controle& d : controles) {
    const auto fabrique = fabriques.find(d.nom);
    // Only a control built here uses the design's container; one found by name keeps the parent it
    // has. The null check below concerns that lookup alone, as a builder returns a reference.
    Member* membre = fabrique != fabriques.end() ? &fabrique->second(d, Conteneur(d)) : Find(d.nom, d.index);
    if (membre == nullptr) throw std::logic_error("the design names no control " + d.nom);
    Dessin_Appliquer(*membre, d);
  }
}

// An empty container name means the window itself. A name that matches no container throws rather
// than letting the control land on the form.
platform::ui::Container& principale::Conteneur(const Dessin_Fenetre::Controle& d) {
  if (d.dans.empty()) return *this;
  auto* conteneur = Find<platform::ui::Container>(d.dans, d.dans_index);
  if (conteneur == nullptr) throw std::logic_error("the design puts " + d.nom + " in no container " + d.dans);
  return *conteneur;
}

// Shared by built and existing members. Every member gets its tag, but one that is not a Control
// stops there, having no place, text or visibility to set.
void principale::Dessin_Appliquer(platform::ui::Member& membre, const Dessin_Fenetre::Controle& d) {
  membre.Tag(d.tag);
  auto* controle = dynamic_cast<Control*>(&membre);
  if (controle == nullptr) return;
  Geometrie_Appliquer(*controle, d.geometrie);
  Legende_Appliquer(*controle, d.legende);
  // An empty tooltip in the design leaves the control's present one.
  if (!d.bulle.empty()) controle->ToolTipText(d.bulle);
  Genre_Appliquer(*controle, d);
  // Visibility comes last, once place, texts and kind settings are in.
  controle->Visible(d.visible);
}

// The handlers capture this window by plain pointer, so they are valid only as long as it lives at
// the same address. Handlers for control arrays receive the index of the control first, which lets
// one procedure serve both panes.
void principale::Evenements_Relier() {
  OnLoad = [this] { Form_Load(); };
  OnActivate = [this] { Form_Activate(); };
  OnDeactivate = [this] { Form_Deactivate(); };
  OnPaint = [this] { Form_Paint(); };
  Menu_enregistrer.OnClick = Apres_Saisie([this] { Menu_enregistrer_Click(); });
  OnResize = [this] { Form_Resize(); };
  // Cancel and key arguments pass through by reference, so a value changed in the procedure
  // reaches whoever raised the event.
  OnUnload = [this](std::int16_t& cancel) { Form_Unload(cancel); };
  OnKeyDown = [this](std::int16_t& key, std::int16_t shift) { Form_KeyDown(key, shift); };
  OnKeyPress = [this](std::int16_t& key) { Form_KeyPress(key); };
  OnLinkOpen = [this](std::int16_t& cancel) { Form_LinkOpen(cancel); };
  OnLinkExecute = [this](const std::string& commande, std::int16_t& cancel) { Form_LinkExecute(commande, cancel); };
  Toolbar_principale.OnButtonClick = Apres_Saisie([this](Button& bouton) { Toolbar_principale_ButtonClick(bouton); });
  Toolbar_reseau.On(&platform::ui::Toolbar::OnButtonClick, Apres_Saisie([this](std::int16_t pane, Button& bouton) {
                      Toolbar_reseau_ButtonClick(pane, bouton);
                    }));
  TreeView1.On(&platform::ui::TreeView::OnExpand,
               [this](std::int16_t pane, platform::ui::Node& noeud) { TreeView1_Expand(pane, noeud); });
  Image1.OnClick = [this] { Image1_Click(); };
  c_transfert.On(&platform::ui::CommandButton::OnClick, Apres_Saisie([this](std::int16_t i) { c_transfert_Click(i); }));
  // The calls from here on each wire one area of the window, so a new event belongs in its area's
  // own procedure.
  Fiche_Relier();
  Recherche_Relier();
  // Family trees, their context menu and the element and family commands.
  Arbres_Relier();
  // Table view, its column menu and the in-place editor.
  Tableau_Relier();
  Tableau_Menu_Relier();
  Editeur_Relier();
  Stations_Relier();
  Echange_Relier();
  Details_Relier();
}
