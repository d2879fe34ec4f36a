#pragma once
// The catalogue chooser `feuil_catalogue_select`, window 5 of the window table. It shows the
// catalogues the program offers as tabs and as one tree, and sends the element (or detail
// line) picked on the current tab back to the window that opened it. The opener writes
// "<code>;<element>;<rest>" into window 5's entry; the reply "<code>; <element>;[ <line>];
// <rest>;<file>" goes into the opener's entry, the rest unchanged.

#include "catalogue/dialecte_catalogue.h"
#include "framework/feuille_initialisable.h"
#include "platform/ui/check_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/image_list.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/panel3d.h"
#include "platform/ui/saisie.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/tree_view.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CLS_Bib_ouverture;

class feuil_catalogue_select : public platform::ui::Form, public Feuille_Initialisable {
 public:
  // The catalogues of the tabs are opened in the program's dialect of the store.
  explicit feuil_catalogue_select(Dialecte_Catalogue dialecte = Dialecte_Dovrane());
  ~feuil_catalogue_select() override;

  platform::ui::Label Label1{*this, "Label1"};
  platform::ui::Toolbar Toolbar_affichage{*this, "Toolbar_affichage"};
  platform::ui::Toolbar Toolbar_principale{*this, "Toolbar_principale"};
  platform::ui::TabStrip onglet{*this, "onglet"};
  platform::ui::TreeView TreeView1{*this, "TreeView1"};
  platform::ui::ListView ListView1{*this, "ListView1"};
  platform::ui::ControlArray<platform::ui::ImageList> ImageList1{"ImageList1"};
  platform::ui::Panel3D fond_saisie{*this, "fond_saisie"};
  platform::ui::ControlArray<platform::ui::Saisie> Saisie2{"Saisie2"};
  platform::ui::ControlArray<platform::ui::Button3D> c_saisie{"c_saisie"};
  platform::ui::CheckBox Check1{fond_saisie, "Check1"};
  platform::ui::StatusBar StatusBar1{*this, "StatusBar1"};

  // The last pick of a tab: "<family Tag>;<element>;", "<element>;<line>;" for a detail
  // line, "<family Tag>;;" for a family, "" for nothing.
  struct Choix_Onglet {
    std::string texte;
    bool ligne_detail = false;
  };
  // Indexed by tab number; emptied whenever the tabs are rebuilt.
  std::vector<Choix_Onglet> Selection_Onglet;
  std::int16_t Onglet_Courant = 0;
  std::unique_ptr<CLS_Bib_ouverture> Bib_Catalogue;
  std::string Commande_Reste;
  std::int16_t Mode_Liste = 0;  // 0 tree only, 3 tree and list
  std::array<float, 4> Position_Souris{};

  // Tabs, activation and request (feuil_catalogue_select_activation.cpp).
  void Fenetre_init(const std::string& liste) override;
  void Base_ouvre(std::int16_t onglet_numero);
  void Form_Load();
  void Form_Activate();
  void Form_Deactivate();
  void Form_Unload(std::int16_t& cancel);
  void Form_KeyDown(std::int16_t& KeyCode, std::int16_t Shift);
  void Form_KeyPress(std::int16_t& KeyAscii);
  void onglet_Click();

  // Pictures, tree, display modes and layout (feuil_catalogue_select_affichage.cpp).
  void Affiche_icone();
  void Affiche_icone_catalogue();
  void Form_Resize();
  void Toolbar_affichage_ButtonClick(platform::ui::Button& Button);

  // Tree and list (feuil_catalogue_select_arbre.cpp).
  void TreeView1_Click();
  void TreeView1_DblClick();
  void TreeView1_Expand(platform::ui::Node& Node);
  void TreeView1_KeyDown(std::int16_t& KeyCode, std::int16_t Shift);
  void TreeView1_MouseMove(std::int16_t Button, std::int16_t Shift, float x, float y);
  void ListView1_ColumnClick(platform::ui::ColumnHeader& ColumnHeader);
  void ListView1_MouseUp(std::int16_t Button, std::int16_t Shift, float x, float y);

  // Search panel (feuil_catalogue_select_recherche.cpp).
  void Saisie_init(std::int16_t colonne, std::int16_t rangee);
  void c_saisie_Click(std::int16_t Index);
  void Check1_Click();
  void Saisie2_Change(std::int16_t Index);
  void Saisie2_GotFocus(std::int16_t Index);
  void Saisie2_LostFocus(std::int16_t Index);
  // Stepping with the panel's buttons or dragging the panel does not close it.
  void c_saisie_GotFocus(std::int16_t Index);
  void c_saisie_MouseDown(std::int16_t Index, std::int16_t Button, std::int16_t Shift, float x, float y);
  void c_saisie_MouseUp(std::int16_t Index, std::int16_t Button, std::int16_t Shift, float x, float y);
  void fond_saisie_MouseDown(std::int16_t Button, std::int16_t Shift, float x, float y);
  void fond_saisie_MouseUp(std::int16_t Button, std::int16_t Shift, float x, float y);
  void fond_saisie_MouseMove(std::int16_t Button, std::int16_t Shift, float x, float y);

  // Main toolbar and reply (feuil_catalogue_select_reponse.cpp).
  void Toolbar_principale_ButtonClick(platform::ui::Button& Button);

  // The tree and the list lie below the tabs of the strip.
  static constexpr std::int32_t kHauteur_Onglets = 420;

 private:
  // Raises the entry's minimum width to what the title row and the status bar's message need.
  void Minimum_Largeur();
  void Controles_Creer();
  void Evenements_Relier();
  void Liste_Actualise(std::int16_t mode);
  // Opens a new store on a tab's catalogue; nullptr when it does not open.
  std::unique_ptr<CLS_Bib_ouverture> Catalogue_Ouvrir(std::int16_t onglet_numero) const;
  void Element_Active(std::int16_t element);
  // The pick that a node of the tree makes on the current tab.
  void Choix_Noter(const platform::ui::Node& noeud);
  Choix_Onglet& Choix_Courant();

  // Nodes and tabs (feuil_catalogue_select_noeuds.cpp).
  // The tab whose catalogue node a key lies under, 0 for the root and the flat list's nodes.
  std::int16_t Onglet_Du_Noeud(const std::string& cle) const;
  // Notes which tab the catalogue node that the last fill added belongs to.
  void Catalogue_Noter(std::int16_t onglet_numero, const std::string& cle_precedente);
  // The key of the last catalogue node under the root, "" when there is none.
  std::string Cle_Dernier_Catalogue();
  platform::ui::Node* Noeud_Catalogue(std::int16_t onglet_numero);
  // The node lies in the current tab's catalogue (the flat list is always the current tab's).
  bool Dans_Onglet_Courant(const platform::ui::Node& noeud) const;
  // Selects and shows the element's node within the family of that Tag ("": any family),
  // in the current tab's catalogue only; the node's index, 0 when there is none.
  std::int32_t Element_Montrer(std::int16_t element, const std::string& famille);
  // Selects that tab as the tree's click does, running the tab click.
  void Onglet_Choisir(std::int16_t numero);
  // The selected tab's Tag field: 1 the catalogue code, 2 its file.
  std::string Onglet_Champ(std::int16_t champ) const;
  std::string Reponse() const;
  void Reponse_Envoyer();

  Dialecte_Catalogue dialecte_;
  // The tab of each catalogue node of the tree, by the number the store gave the node: a tab
  // whose catalogue does not open has no node, so the numbers can differ from the tabs'.
  std::map<std::int16_t, std::int16_t> onglets_catalogues_;
  // Sort direction of each list column, by column index: true after a descending sort.
  std::map<std::int16_t, bool> tri_descendant_;
  // The current activation came with a request: only then may a reply go out.
  bool demande_en_cours_ = false;
};
