#pragma once
// The main window `principale` of the catalogue editors, window 1 of the window table and
// the program's start object. Dovrane uses it as it stands; Hexolar and Mistrel derive from
// it and replace the virtual procedures where their own differ.
//
// The controls are public: the record-sheet services and the other windows address them
// by name and index. The window builds them from the design it is given
// (principale_dessin.h; Dovrane's in principale_dessin_dovrane.cpp). It is split by concern
// over the sources principale_*.cpp of mainwindow/src; each group of procedures below names
// the sources that hold it.

#include "bibliotheque/cls_bibliotheque.h"
#include "catalogue/cls_bib_ouverture.h"
#include "dialogs/feuille_bibliotheque.h"
#include "framework/cls_fenetre.h"
#include "mainwindow/principale_dessin.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/image.h"
#include "platform/ui/image_list.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/list_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/menu.h"
#include "platform/ui/panel3d.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/saisie.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/tree_view.h"
#include "recordsheet/details.h"
#include "recordsheet/echange.h"
#include "recordsheet/fiche.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Run modes of the main window.
enum Mode_Execution : std::int32_t { Mode_Saisie = 0, Mode_Selection = 1, Mode_Transfert = 2 };

// Display modes of a pane, kept as text in program parameter 1 (pane 0) and 2 (pane 1).
enum Mode_Affichage : std::int16_t { Affichage_Arbre = 0, Affichage_Fiche = 1, Affichage_Tableau = 2 };

// Which request to the catalogue chooser is waiting for its reply: only the record sheet's may
// replace the shown element.
enum class Demande_Echange { Aucune, Fiche, Details };

// A tab key and the record-sheet page its click shows: a frame `fiche`(n) for n of 0 or
// more, a page of the program's own for a negative n (Mistrel's station pages). A key
// without a page ends the click there.
struct Onglet_Page {
  std::string cle;
  std::optional<std::int16_t> page;
  // A page that shows no element (the search) stays on show while a family is named; the
  // others give their place to the family page.
  bool sans_element = false;
};

class principale : public platform::ui::Form, public Feuille_Bibliotheque {
 public:
  template <class T>
  using Tableau = platform::ui::ControlArray<T>;
  using Button = platform::ui::Button;

  // `profil` makes the library object and the stores of the program's own variant; the
  // window builds the controls that `dessin` describes.
  principale(Profil_Bibliotheque profil, const Dessin_Fenetre& dessin);
  ~principale() override;

  // Window-wide controls.
  platform::ui::ImageList ImageList3{*this, "ImageList3"};
  platform::ui::Toolbar Toolbar_principale{*this, "Toolbar_principale"};
  platform::ui::Label Lbl_titre{*this, "Lbl_titre"};
  platform::ui::Image Image1{*this, "Image1"};
  platform::ui::Line Line3{*this, "Line3"};
  platform::ui::Line Line4{*this, "Line4"};
  platform::ui::StatusBar StatusBar1{*this, "StatusBar1"};
  platform::ui::ProgressBar gauge{*this, "gauge"};
  platform::ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};
  platform::ui::TextBox Support_Link{*this, "Support_Link"};
  platform::ui::CommandButton Command1{*this, "Command1"};

  // Panes and transfer.
  Tableau<platform::ui::Frame> fond{"fond"};
  Tableau<platform::ui::TreeView> TreeView1{"TreeView1"};
  Tableau<platform::ui::ListView> ListView1{"ListView1"};
  Tableau<platform::ui::ImageList> ImageList1{"ImageList1"};
  Tableau<platform::ui::Toolbar> Toolbar_reseau{"Toolbar_reseau"};
  platform::ui::Panel3D transfert_fond{*this, "transfert_fond"};
  Tableau<platform::ui::CommandButton> c_transfert{"c_transfert"};

  // Record sheet, inside fond(0).
  std::unique_ptr<platform::ui::TabStrip> onglet;
  Tableau<platform::ui::Frame> fiche{"fiche"};
  std::unique_ptr<platform::ui::Frame> Fiche_intro;
  Tableau<platform::ui::Label> Label1{"Label1"};
  Tableau<platform::ui::Saisie> Saisie1{"Saisie1"};
  Tableau<platform::ui::ComboBox> fiche_combo{"fiche_combo"};
  Tableau<platform::ui::CheckBox> Fiche_Check{"Fiche_Check"};
  std::unique_ptr<platform::ui::TextBox> fiche_text;
  Tableau<platform::ui::Button3D> saisie_c{"saisie_c"};
  std::unique_ptr<platform::ui::Button3D> saisie_cx;
  Tableau<platform::ui::Line> Line1{"Line1"};
  std::unique_ptr<platform::ui::PictureBox> fiche_dessin_fond;
  std::unique_ptr<platform::ui::Image> fiche_dessin;
  std::unique_ptr<platform::ui::Toolbar> Toolbar_dessin;
  std::unique_ptr<platform::ui::Grid> vaSpread1;
  std::unique_ptr<platform::ui::Toolbar> Toolbar_details;
  std::unique_ptr<platform::ui::Label> detail_total;
  Tableau<platform::ui::CommandButton> fiche_rech_c{"fiche_rech_c"};
  Tableau<platform::ui::ComboBox> rech_Combo{"rech_Combo"};
  Tableau<platform::ui::Saisie> rech_ss{"rech_ss"};
  Tableau<platform::ui::CommandButton> param_c{"param_c"};
  Tableau<platform::ui::ComboBox> param_Combo{"param_Combo"};
  Tableau<platform::ui::Saisie> param_ss{"param_ss"};
  std::unique_ptr<platform::ui::CommandButton> divers1_c;
  Tableau<platform::ui::ComboBox> divers1_combo{"divers1_combo"};
  Tableau<platform::ui::Saisie> divers1_ss{"divers1_ss"};
  Tableau<platform::ui::CommandButton> c_aide{"c_aide"};
  Tableau<platform::ui::TextBox> aide_ss{"aide_ss"};
  Tableau<platform::ui::Label> aide_lbl{"aide_lbl"};

  // In-place editor of the table.
  platform::ui::Panel3D fond_saisie{*this, "fond_saisie"};
  platform::ui::ComboBox saisie_titre{fond_saisie, "saisie_titre", -1, platform::ui::vbComboDropdownList};
  platform::ui::Saisie Saisie_texte{fond_saisie, "Saisie_texte"};
  platform::ui::ListBox Saisie_List{fond_saisie, "Saisie_List"};
  platform::ui::Label Saisie_lbl{fond_saisie, "Saisie_lbl"};
  Tableau<platform::ui::Button3D> c_saisie{"c_saisie"};
  platform::ui::CheckBox Check1{fond_saisie, "Check1"};
  Tableau<platform::ui::Line> Line2{"Line2"};

  // Weather-station panel of the départements editor: built only when the design has it
  // (Dovrane's).
  std::unique_ptr<platform::ui::Panel3D> SSPanel1;
  std::unique_ptr<platform::ui::ListView> ListView2;
  std::unique_ptr<platform::ui::ListView> ListView3;
  std::unique_ptr<platform::ui::CommandButton> C_ajouter;
  std::unique_ptr<platform::ui::CommandButton> C_enlever;

  // Context menus, never on a menu bar.
  platform::ui::Menu Menu_context{*this, "Menu_context", -1, "MEnu"};
  platform::ui::Menu Menu_ajouter{Menu_context, "Menu_ajouter", -1, "Ajouter un élément"};
  platform::ui::Menu Menu_supprimer{Menu_context, "Menu_supprimer", -1, "Supprimer un élément"};
  platform::ui::Menu Menu_rien0{Menu_context, "Menu_rien0", -1, "-"};
  platform::ui::Menu Menu_ajouter_detail{Menu_context, "Menu_ajouter_detail", -1, "Ajouter un détail"};
  platform::ui::Menu Menu_supprimer_detail{Menu_context, "Menu_supprimer_detail", -1, "Supprimer un détail"};
  platform::ui::Menu Menu_rien1{Menu_context, "Menu_rien1", -1, "-"};
  platform::ui::Menu Menu_Copier{Menu_context, "Menu_Copier", -1, "Copier la sélection"};
  platform::ui::Menu Menu_Couper{Menu_context, "Menu_Couper", -1, "Couper la sélection"};
  platform::ui::Menu Menu_Coller{Menu_context, "Menu_Coller", -1, "Coller la sélection mémorisée"};
  platform::ui::Menu Menu_rien2{Menu_context, "Menu_rien2", -1, "-"};
  platform::ui::Menu Menu_dossier{Menu_context, "Menu_dossier", -1, "Nouvelle Famille"};
  platform::ui::Menu Menu_renommer{Menu_context, "Menu_renommer", -1, "Renommer la Famille"};
  platform::ui::Menu Menu_dossier_supprimer{Menu_context, "Menu_dossier_supprimer", -1, "Supprimer la Famille"};
  platform::ui::Menu Menu_rien3{Menu_context, "Menu_rien3", -1, "-"};
  platform::ui::Menu Menu_enregistrer{Menu_context, "Menu_enregistrer", -1, "Effectue une copie du fichier"};
  platform::ui::Menu Menu_Tableau{*this, "Menu_Tableau", -1, "Tableau"};
  platform::ui::Menu Menu_Tableau_Modifier{Menu_Tableau, "Menu_Tableau_Modifier", -1, "Modifier la propriété..."};
  platform::ui::Menu Menu_Tableau_Rien1{Menu_Tableau, "Menu_Tableau_Rien1", -1, "-"};
  platform::ui::Menu Menu_Tableau_Trier{Menu_Tableau, "Menu_Tableau_Trier", -1, "Trier les éléments"};
  platform::ui::Menu Menu_Tableau_Rien2{Menu_Tableau, "Menu_Tableau_Rien2", -1, "-"};
  platform::ui::Menu Menu_Tableau_Colonne_cache{Menu_Tableau, "Menu_Tableau_Colonne_cache", -1,
                                                "Cacher la colonne"};
  platform::ui::Menu Menu_Tableau_Colonne_Montre{Menu_Tableau, "Menu_Tableau_Colonne_Montre", -1,
                                                 "Rendre visible toutes les colonnes"};
  platform::ui::Menu Menu_Tableau_Colonne_Enregistrer{Menu_Tableau, "Menu_Tableau_Colonne_Enregistrer", -1,
                                                      "Enregistre la largeur des colonnes..."};

  // Form-level state.
  std::unique_ptr<CLS_Bibliotheque> Bibliotheque_Courante;
  std::array<std::unique_ptr<CLS_Bib_ouverture>, 2> Bib_Ouverte;
  std::array<std::string, 2> Famille_Courante;
  std::array<std::string, 2> Element_Courant;
  std::array<std::int16_t, 2> Table_Courante{0, 0};
  std::array<std::int16_t, 2> Colonne_Tri{0, 0};
  std::int16_t Page_Fiche = 0;
  std::int32_t Detail_Colonne = 0;
  std::int32_t Detail_Ligne = 0;
  Demande_Echange Echange_Attendu = Demande_Echange::Aucune;
  std::int32_t Mode_Courant = Mode_Saisie;
  std::int32_t Tache_Importation = 0;
  std::array<std::int16_t, 2> Element_Memorise{0, 0};
  std::array<float, 4> Position_Souris{0, 0, 0, 0};
  // The record-sheet services on the controls above; Hexolar's and Mistrel's windows put
  // their own in their constructors.
  std::unique_ptr<Fiche> Fiche_Services;

  // Start-up and display (principale_demarrage.cpp).
  virtual void Form_Load();
  virtual void Form_Activate();
  void Form_Paint();
  void Form_Deactivate();
  virtual void affiche_bibli(std::int16_t& pane);
  void Affiche_icone(std::int16_t& pane);
  void Affiche_donnee(std::int16_t& pane);
  void appel_intro_bib();

  // Run and display modes (principale_modes.cpp).
  virtual void Mode_Change(std::int32_t mode, std::int32_t& resultat);
  void Mode_Affichage_Change(std::int16_t& pane, std::int16_t mode);

  // Closing, DDE server and shortcuts (principale_fermeture.cpp, principale_touches.cpp).
  void Form_Unload(std::int16_t& cancel);
  void Form_LinkOpen(std::int16_t& cancel);
  void Form_LinkExecute(const std::string& commande, std::int16_t& cancel);
  void Form_KeyDown(std::int16_t& KeyCode, std::int16_t Shift);
  void Form_KeyPress(std::int16_t& KeyAscii);

  // Layout (principale_disposition.cpp).
  virtual void Form_Resize();
  virtual void Resize_base(std::int16_t& Index, std::int32_t& Left, std::int32_t& Top, std::int32_t& Width,
                           std::int32_t& Height);

  // Toolbars (principale_barre_principale.cpp, principale_barre_reseau.cpp).
  virtual void Toolbar_principale_ButtonClick(Button& bouton);
  // Hexolar's element and family commands replace it.
  virtual void Toolbar_reseau_ButtonClick(std::int16_t Index, Button& bouton);
  void Image1_Click();

  // Family trees (principale_arbres.cpp).
  void TreeView1_Expand(std::int16_t Index, platform::ui::Node& noeud);

  // The print request (principale_impression.cpp).
  virtual void Impression_demande();
  // What the print request prints into the started document, in the dialog's form ("FICH"
  // or "TAB"), for the listed elements of pane 0: the départements' sheets or the store's
  // table; Mistrel prints its stations. False when nothing is to be sent.
  virtual bool Matiere_Imprimer(CLS_Imprime& document, const std::string& forme, const std::string& liste);
  // The box that refuses a print without a family or an element to print.
  void Impression_Refuser() const;
  // The print dialog's title (principale_impression.cpp).
  std::string Titre_Bibliotheque() const override;

  // Commits the entry in progress (a record-sheet field, a grid cell being edited, the
  // in-place editor) through the saver that its Enter runs. Every command, close, reply,
  // mode or page change calls it first, and does not run when it returns false: a value was
  // refused, with the saver's own word (principale_saisie_en_cours.cpp).
  bool Saisie_En_Cours_Valider();

  // Record-sheet handlers (principale_fiche.cpp) and the element search (principale_recherche.cpp).
  void Saisie1_Change(std::int16_t Index);
  void Saisie1_GotFocus(std::int16_t i);
  void Saisie1_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t Shift);
  void Saisie1_KeyPress(std::int16_t Index, std::int16_t& KeyAscii);
  void Saisie1_LostFocus(std::int16_t Index);
  // False when the saver refused the value.
  bool Saisie1_Valider(std::int16_t i);
  void fiche_combo_Change(std::int16_t i);
  bool Combo_Montre_Stockee(platform::ui::ComboBox& combo, std::int16_t element);
  void fiche_combo_Click(std::int16_t Index);
  void fiche_combo_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t Shift);
  void fiche_combo_KeyPress(std::int16_t Index, std::int16_t& KeyAscii);
  void fiche_combo_GotFocus(std::int16_t Index);
  void fiche_combo_LostFocus(std::int16_t Index);
  void Fiche_Check_Click(std::int16_t i);
  // Hexolar's tells which property the check box sets; the template's says nothing.
  virtual void Fiche_Check_GotFocus(std::int16_t /*Index*/) {}
  void Fiche_Check_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t Shift);
  void Fiche_Check_KeyPress(std::int16_t Index, std::int16_t& KeyAscii);
  void fiche_text_KeyDown(std::int16_t& KeyCode, std::int16_t Shift);
  void fiche_text_KeyPress(std::int16_t& KeyAscii);
  void fiche_text_Valider();
  void fiche_text_Change();
  void fiche_text_GotFocus();
  void fiche_text_LostFocus();
  // Hexolar's and Mistrel's tab clicks replace it; the template's works over Onglets_Pages.
  virtual void onglet_Click();
  void Toolbar_dessin_ButtonClick(Button& bouton);
  void aide_ss_Change(std::int16_t Index);
  void aide_ss_Valider();
  void aide_ss_GotFocus(std::int16_t Index);
  void aide_ss_LostFocus(std::int16_t Index);
  void aide_ss_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t Shift);
  void aide_ss_KeyPress(std::int16_t Index, std::int16_t& KeyAscii);
  // The value-list page: the template shows the chosen list; Hexolar's row being edited
  // starts again too.
  virtual void param_Combo_Change(std::int16_t Index);
  void param_Combo_Click(std::int16_t Index) { param_Combo_Change(Index); }
  virtual void param_ss_Change(std::int16_t Index);
  void rech_Combo_Change(std::int16_t i);
  void rech_Combo_Click(std::int16_t Index);
  void rech_Combo_KeyPress(std::int16_t Index, std::int16_t& KeyAscii);
  void rech_ss_KeyPress(std::int16_t Index, std::int16_t& KeyAscii);
  void rech_Combo_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t Shift);
  void rech_ss_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t Shift);
  // The search keys' first step: the key is noted as accepted, and Enter runs the search
  // (true, the key consumed).
  bool Recherche_Touche_Entree(std::int16_t& KeyCode);
  // Consumes the key and moves the focus there, when there is a control to move to.
  void Recherche_Focus_Vers(platform::ui::Control* vers, std::int16_t& KeyCode);
  void fiche_rech_c_Click(std::int16_t i);

  // Family tree handlers, context menu, element and family commands, clipboard
  // (principale_arbres*.cpp, principale_commandes*.cpp, principale_presse_papiers.cpp).
  // Mistrel's tree click and double click replace them.
  virtual void TreeView1_Click(std::int16_t Index);
  virtual void TreeView1_DblClick(std::int16_t Index);
  void TreeView1_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t Shift);
  void TreeView1_MouseDown(std::int16_t Index, std::int16_t Button, std::int16_t Shift, float x, float y);
  void TreeView1_MouseMove(std::int16_t Index, std::int16_t Button, std::int16_t Shift, float x, float y);
  void TreeView1_AfterLabelEdit(std::int16_t Index, std::int16_t& Cancel, std::string& NewString);
  // The tree context menu of Hexolar and Mistrel replaces it.
  virtual void Menu_Contextuel_Affiche(std::int16_t pane, std::int32_t X, std::int32_t Y, CLS_Bib_ouverture& magasin);
  // Selects the last child of a family node and follows it in the window.
  void Noeud_Dernier_Active(platform::ui::Node* noeud);
  // Table view and its column menu (principale_tableau.cpp, principale_tableau_menu.cpp).
  void ListView1_ColumnClick(std::int16_t Index, platform::ui::ColumnHeader& colonne);
  void ListView1_MouseDown(std::int16_t Index, std::int16_t Button, std::int16_t Shift, float x, float y);
  void ListView1_MouseUp(std::int16_t Index, std::int16_t Button, std::int16_t Shift, float x, float y);
  // The highlighted row's element becomes the pane's current one, selected in the tree; true
  // when it was not the current one already.
  bool Tableau_Ligne_Suivre(std::int16_t Index);
  void Menu_Tableau_Modifier_Click();
  void Menu_Tableau_Trier_Click();
  void Menu_Tableau_Colonne_cache_Click();
  void Menu_Tableau_Colonne_Montre_Click();
  void Menu_Tableau_Colonne_Enregistrer_Click();

  // In-place editor of the table (principale_editeur.cpp, principale_editeur_valider.cpp),
  // always on pane 0: the pane argument is taken for the callers' form.
  void Saisie_init(std::int16_t pane, std::int16_t colonne, std::int16_t ligne);
  void saisie_titre_Change();
  void saisie_titre_Click();
  void Saisie_texte_Change();
  void Saisie_texte_KeyPress(std::int16_t& KeyAscii);
  void Saisie_texte_GotFocus();
  void Saisie_List_GotFocus();
  void Saisie_List_DblClick();
  void Check1_Click();
  void c_saisie_Click(std::int16_t Index);
  void c_saisie_GotFocus(std::int16_t Index);
  void c_saisie_MouseDown(std::int16_t Index, std::int16_t Button, std::int16_t Shift, float x, float y);
  void c_saisie_MouseUp(std::int16_t Index, std::int16_t Button, std::int16_t Shift, float x, float y);
  void fond_saisie_MouseDown(std::int16_t Button, std::int16_t Shift, float x, float y);
  void fond_saisie_MouseUp(std::int16_t Button, std::int16_t Shift, float x, float y);
  void fond_saisie_MouseMove(std::int16_t Button, std::int16_t Shift, float x, float y);

  // Transfer between the catalogue and the second library (principale_transfert.cpp).
  void c_transfert_Click(std::int16_t Index);

  // Weather-station panel and the départements text import (principale_stations*.cpp,
  // principale_import_texte.cpp).
  void C_ajouter_Click();
  void C_enlever_Click();
  void saisie_cx_Click();
  // Dovrane's import of station links; Hexolar's does nothing, Mistrel's imports stations.
  virtual void Command1_Click();

  // Save a copy and the source library of pane 1 (principale_enregistrer.cpp,
  // principale_importation.cpp). The role is the pane held in the Tag of Menu_rien0.
  void Menu_enregistrer_Click();
  // False while the import module still runs.
  void Importation_Test(bool& resultat);

  // Element exchange with the catalogue chooser (principale_echange.cpp).
  void saisie_c_Click(std::int16_t Index);
  // Hands the chooser's reply in window 1's entry to the exchange when the record sheet asked.
  void Echange_Recevoir();

  // The detail-line grid and its toolbar (principale_details.cpp, principale_details_barre.cpp).
  void vaSpread1_LeaveCell(std::int32_t Col, std::int32_t Row, std::int32_t NewCol, std::int32_t NewRow, bool& Cancel);
  void vaSpread1_Change(std::int32_t Col, std::int32_t Row);
  void vaSpread1_Click(std::int32_t Col, std::int32_t Row);
  void vaSpread1_DblClick(std::int32_t Col, std::int32_t Row);
  void vaSpread1_EditMode(std::int32_t Col, std::int32_t Row, std::int16_t Mode, bool ChangeMade);
  void vaSpread1_KeyDown(std::int16_t& KeyCode, std::int16_t Shift);
  void vaSpread1_KeyPress(std::int16_t& KeyAscii);
  void vaSpread1_GotFocus();
  void vaSpread1_LostFocus();
  // Hexolar's and Mistrel's detail-lines toolbars replace it.
  virtual void Toolbar_details_ButtonClick(Button& bouton);
  // The grid's services, which the grid's handlers hand their events to: the template's on
  // the record sheet's detail heading and link; Hexolar's and Mistrel's windows install
  // their own (Details_Installer).
  std::unique_ptr<Details> Details_Services;

  // The family page's buttons: a new element, a new family. Hexolar's opens its dialogs.
  virtual void c_aide_Click(std::int16_t Index);

 protected:
  // The handler of an event that runs a command: the command runs once the entry in
  // progress is committed, and not at all when that entry was refused.
  template <class F>
  auto Apres_Saisie(F commande) {
    return [this, commande](auto&&... arguments) {
      if (Saisie_En_Cours_Valider()) commande(std::forward<decltype(arguments)>(arguments)...);
    };
  }
  // The program's own entries in progress, which Saisie_En_Cours_Valider commits after the
  // template's: Mistrel's station grids, Hexolar's value-list row. False when one was refused.
  virtual bool Saisie_Programme_Valider() { return true; }
  // The box of a check box clicked that names no property; Hexolar words it its own way.
  virtual std::string Fiche_Check_Sans_Tag() const;

  // Makes a control of the design in its container; the design is then applied to it.
  using Fabrique = std::function<platform::ui::Member&(const Dessin_Fenetre::Controle&, platform::ui::Container&)>;
  // The maker of an element of a control array, and of a control held by a pointer.
  template <class T>
  static Fabrique Element(Tableau<T>& tableau) {
    return [&tableau](const Dessin_Fenetre::Controle& d, platform::ui::Container& dans) -> platform::ui::Member& {
      return tableau.Load(d.index, dans);
    };
  }
  // A combo that offers its list's values only: nothing typed stands in its text.
  static Fabrique Liste_Seule(Tableau<platform::ui::ComboBox>& tableau) {
    return [&tableau](const Dessin_Fenetre::Controle& d, platform::ui::Container& dans) -> platform::ui::Member& {
      return tableau.Load(d.index, dans, platform::ui::vbComboDropdownList);
    };
  }
  template <class T>
  static Fabrique Unique(std::unique_ptr<T>& controle) {
    return [&controle](const Dessin_Fenetre::Controle& d, platform::ui::Container& dans) -> platform::ui::Member& {
      controle = std::make_unique<T>(dans, d.nom);
      return *controle;
    };
  }
  // Builds the design's entries in order: each by the maker of its name, or, without one,
  // the window's member of that name; then applies its entry to it.
  void Controles_Construire(const std::vector<Dessin_Fenetre::Controle>& controles,
                            const std::map<std::string, Fabrique>& fabriques);
  // Puts a design entry on a control: tag, geometry, caption, tooltip, what its kind has,
  // visibility.
  void Dessin_Appliquer(platform::ui::Member& membre, const Dessin_Fenetre::Controle& dessin);
  const Dessin_Fenetre& Dessin() const { return dessin_; }

  // The library object of the program's variant, and a store of the same variant.
  std::unique_ptr<CLS_Bibliotheque> Bibliotheque_Nouvelle() const;
  std::unique_ptr<CLS_Bib_ouverture> Magasin_Nouveau() const;
  // The tables whose lines hang on an element's code with no link property, which the
  // window's stores carry with every copy, paste and transfer of the element (Mistrel's
  // station lines); the template has none.
  virtual std::vector<CLS_Bib_ouverture::Lignes_Rattachees> Lignes_Rattachees() const { return {}; }

  // The record-sheet controls, as the sheet's services take them.
  Fiche_Controles Controles_Fiche();
  // The numeric value of pane 0's current element.
  std::int16_t Element_Numero() const;

  // The display mode of a pane, from its program parameter.
  static std::int16_t Mode_Affichage_Lu(std::int16_t pane);
  // Runs the first activation: false when the catalogue did not open and the program closes.
  bool Premiere_Activation();
  // The program's own step of the first activation, once the record sheet is built and
  // before the tree is filled: Hexolar lists its supplier catalogues, Mistrel heads its
  // station grids. The template has none.
  virtual void Activation_Programme() {}
  // The program's own step of the first activation once the command line's run mode is
  // entered, before the remembered element is shown: Hexolar's SAISIE selects the node of
  // pane 0's family and element as they stand. The template has none.
  virtual void Activation_Mode_Suivre(const std::string&) {}
  // The program's own step of every activation, just before the chooser's reply is handed
  // to the exchange: Hexolar's store 0 goes back to its first table. The template has none.
  virtual void Activation_Avant_Echange() {}
  // Whether every activation hides the sheet's detail button saisie_c(0), which the sheet's
  // set-up shows for a detail link: Dovrane's stations button takes its place. Hexolar and
  // Mistrel leave it as the set-up made it.
  virtual bool Bouton_Detail_Cache() const { return true; }
  // What a study's catalogue shows unfolded once its tree is filled: the first node and its
  // siblings; Hexolar's, the first node's children; Mistrel's, nothing.
  virtual void Etude_Deplier(platform::ui::Node& premier);
  // Importation_Test with its status message; false while the import runs.
  bool Importation_Terminee();

  // The record-sheet pages of the tab keys (Dovrane's; Hexolar's and Mistrel's differ), and
  // the frame of a page: `fiche`(n), or a frame of the program's own for a negative page
  // (Mistrel's `DETAIL`); nullptr for none.
  virtual const std::vector<Onglet_Page>& Onglets_Pages() const;
  virtual platform::ui::Frame* Cadre_Page(std::int16_t page);
  // Selects the record sheet's tab of that key, which runs the tab click; false when the
  // sheet has no such tab.
  bool Onglet_Cle_Choisir(const std::string& cle);

  // The record sheet's pages belong to pane 0's record-sheet display and to the kind of node
  // the tree names (principale_pages.cpp). Hides every page frame.
  void Pages_Cadres_Cacher();
  // Shows the current page's frame when the node named suits it, else the family page in
  // its place.
  void Page_Accorder();
  // Fills the program's own page on show with pane 0's element (Mistrel's station pages);
  // the template's pages are filled by the sheet's display.
  virtual void Page_Propre_Remplir() {}

  // The key of pane 0's new-family button, which the run modes show and hide: "Chemise";
  // Hexolar's is "famille".
  virtual std::string Cle_Nouvelle_Famille() const { return "Chemise"; }

  // Leaving TRANSFERT: asks whether the second library's changes are kept, saves them, and
  // releases store 1 once they are saved or given up. False when the save failed and the
  // user stays in TRANSFERT, store 1 kept with them.
  bool Seconde_Enregistrer_Liberer();

  // Installs the grid's services of the program and ties them to the window's leave-cell
  // routine and detail toolbar.
  void Details_Installer(std::unique_ptr<Details> services);
  // Before a detail line is deleted: without a chosen line the box that tells how to choose
  // one (the grid then takes the focus back), else the question; true once confirmed.
  bool Detail_Suppression_Confirmee(bool ligne_choisie);
  // The catalogue that the detail toolbar's "selection" asks the chooser for a line of, and
  // whether a line just added goes to the chooser at once (Dovrane's: "Materiaux", yes).
  virtual std::string Details_Catalogue() const { return "Materiaux"; }
  virtual bool Detail_Ajout_Choisi() const { return true; }

  // True while store 0 works on the library object's working copy (or there is none): only
  // then does the closing copy that working copy back to its storage file. A program that
  // opens another file in pane 0 hands the working copy back when pane 0 leaves it.
  bool Copie_Travail_Tenue() const;

  // Selects and shows in pane 0 the family and element that the catalogue remembers.
  void Element_Memorise_Afficher();
  // The trimmed title of the library object, which the replies to the caller carry.
  std::string Entete_Retour() const;
  // What the element exchange uses of the window, for the program's own exchange.
  Gestion_commune::Fenetre_Echange Echange_Fenetre();
  // Replaces the shown element by the one the chooser's reply names; Hexolar and Mistrel
  // run their own exchange.
  virtual void Echange_Executer(CLS_Bib_ouverture& bib, std::int16_t element, const std::string& famille,
                                Gestion_commune::Fenetre_Echange& fenetre);
  // Whether a reply of another catalogue goes to the exchange, which refuses it with its box,
  // whatever request waits. The template's leaves one of the climatic sites to whoever asked
  // for it and sets any other aside unless the record sheet asked; Hexolar's and Mistrel's
  // refuse every one, the climatic sites' included.
  virtual bool Reponse_Etrangere_Refusee() const { return false; }

  // What Hexolar's own element and family commands take of the template's: the undo
  // snapshot of a pane, the family node of a pane's family tag, the focus given in a pane, and
  // the flag under which a new element is shown.
  // False when the snapshot could not be taken (after the store's box).
  bool Memo_Prendre(std::int16_t pane, const std::string& libelle);
  // The undo snapshot of pane 0's element, before a value of its record sheet is written.
  void Modification_Memoriser();
  // Pane 0 alone again: the undo and redo buttons say what its own snapshots can do.
  void Annulation_Pane_Seule();
  platform::ui::Node* Famille_Rederiver(std::int16_t pane);
  platform::ui::Node* Famille_Noeud(std::int16_t pane);
  void Focus_Donner(std::int16_t pane, platform::ui::Control& controle);
  // The add's steps before its element: opens the selected family node and names the pane's
  // family; false, after its box, when no family may take a new element.
  bool Ajout_Famille_Choisir(std::int16_t pane);
  void Ajout_Memo_Prendre(std::int16_t pane);
  // Puts the pane's new element in its family node once it is made: at the head of a user
  // family's list; Hexolar gives it the values of its family too.
  virtual void Element_Nouveau_Placer(std::int16_t pane, std::int16_t code, platform::ui::Node& famille);
  // Puts the text in front of the list of the pane's user family.
  void Famille_Tete_Ajouter(std::int16_t pane, platform::ui::Node& famille, const std::string& tete);
  // False, after its box, when the study uses the pane's element.
  bool Coupe_Permise(std::int16_t pane);
  // The cut's deletion of the pane's element, once it is in the clipboard.
  void Coupe_Supprimer(std::int16_t pane);
  // Hexolar's cut takes its undo snapshot once the copy has succeeded, so that a failed
  // copy leaves the last change undoable; the template's takes it first.
  virtual bool Coupe_Instantane_Apres_Copie() const { return false; }
  // The question before a paste makes a second record of an element its family already shows.
  virtual std::string Collage_Doublon_Question() const;
  // While a new element is shown after its adding: the field that the display gives the focus
  // takes no snapshot of its own, so that the undo takes the adding back.
  bool element_ajoute_affiche_ = false;
  // The texts of the delete command that a program words its own way: the note under the
  // question on an element of a user family, and the status once a family is deleted.
  struct Textes_Suppression {
    std::string note_famille_utilisateur;
    std::string famille_supprimee;
  };
  virtual Textes_Suppression Suppression_Textes() const;

  // Mistrel's window: its layout refuses a window too narrow for it (the template lays out
  // any); its page display of a tab (the template's is the sheet's); its tree click on a
  // detail line stores the selection as any click does.
  virtual bool Disposition_Permise(CLS_Fenetre& /*entree*/) { return true; }
  virtual void Onglet_Affiche(std::int16_t position, std::int16_t& element);
  void Selection_Memoriser(std::int16_t pane);
  // Runs `remplir`, which fills the pane's tree again: the families keep their unfolded
  // state and the pane's element, or family, is selected again (principale_arbres_etat.cpp).
  void Arbre_Remplir(std::int16_t pane, const std::function<void()>& remplir);
  void Noeud_Courant_Choisir(std::int16_t pane);
  // After a save that may have moved the element's node (a value of an automatic family):
  // the tree is filled again when it no longer selects the element under its family.
  void Arbre_Suivre_Element(std::int16_t pane);

 private:
  void Controles_Creer();
  platform::ui::Container& Conteneur(const Dessin_Fenetre::Controle& dessin);
  void Barres_Creer();
  void Evenements_Relier();
  void Fiche_Relier();
  void Recherche_Relier();
  void Images_Placer();

  // False when the second library's changes were to be kept and could not be saved, and
  // the user stays in TRANSFERT to keep them.
  bool Transfert_Quitter();
  // After a failed save of the store's changes to keep: says what failed (`echec`), why when
  // the disk tells it, and asks `question`; true when the user keeps the program (or the run
  // mode) open with them, false when the user gives them up.
  bool Enregistrement_Echoue_Garder(const CLS_Bib_ouverture& magasin, const std::string& echec,
                                    const std::string& question, const std::string& titre);
  bool Fermeture_Annulee(CLS_Bib_ouverture& magasin);
  void Saisie_Quitter();
  void Transfert_Entrer(std::int32_t& resultat);
  // `montree`: the library was picked by the user, and the pick has shown it in pane 1.
  bool Bibliotheque_Seconde_Ouvrir(bool& montree);
  void Affichage_Cacher(std::int16_t pane, std::int16_t ancien);
  void Affichage_Montrer(std::int16_t pane, std::int16_t mode);

  void Selection_Retourner();
  void Annuler_Retablir(bool annuler);
  void Execute_Accepter(const std::string& verbe);

  // Family trees and the element and family commands.
  void Arbres_Relier();
  void Menus_Relier();
  void Menu_ajouter_Click();
  void Menu_supprimer_Click();
  void Menu_Copier_Click();
  void Menu_Couper_Click();
  void Menu_Coller_Click();
  void Menu_dossier_Click();
  void Menu_dossier_supprimer_Click();
  void Menu_renommer_Click();
  void Menu_ajouter_detail_Click();
  void Menu_supprimer_detail_Click();
  std::int16_t Menu_Pane() const;
  // The pane's element-toolbar button at that position, as the menu's items click it.
  void Menu_Bouton_Cliquer(std::int16_t position);
  // The detail toolbar's button at that position, on the sheet's details page; pane 0 only.
  void Menu_Detail_Cliquer(std::int16_t position);
  bool Catalogue_Changer(std::int16_t pane, const std::string& code);
  std::string Element_Nom(std::int16_t pane, std::int16_t code);
  void Element_Ajouter(std::int16_t pane, Button& bouton);
  void Element_Supprimer(std::int16_t pane);
  bool Famille_Supprimer(std::int16_t pane, platform::ui::Node& famille);
  bool Element_Retirer(std::int16_t pane, platform::ui::Node& famille);
  void Chemise_Creer(std::int16_t pane);
  void Elements_Copier(std::int16_t pane);
  void Elements_Couper(std::int16_t pane);
  void Elements_Coller(std::int16_t pane);

  void Legendes_Ajuster();
  // The size of the record sheet's tab strip that shows the fields of its pages whole.
  struct Etendue {
    std::int32_t largeur = 0;
    std::int32_t hauteur = 0;
  };
  Etendue Etendue_Onglet() const;
  void Minimum_Fiche(CLS_Fenetre& entree);
  std::int32_t Largeur_Arbre_Affichee(std::int16_t pane, float W, float X, bool cede_aux_pages);
  void Fiche_Disposer(std::int32_t W, std::int32_t H, std::int32_t X);
  void Stations_Disposer();

  // Table view, its column menu and the in-place editor.
  void Tableau_Relier();
  void Tableau_Menu_Relier();
  void Editeur_Relier();
  // The editor's value or list took the focus: pending messages are served, then the
  // table's Tag is emptied.
  void Editeur_Ligne_Quittee();
  // The menu opens at the anchor (window coordinates), on the column found at the anchor's
  // distance from the table's left edge.
  void Menu_Tableau_prepare(std::int16_t pane, std::int32_t X, std::int32_t Y);
  void Tableau_Trier(std::int16_t pane, std::int16_t propriete);
  // Fills a pane's table with its family, in the family's order or in the table file's.
  void Tableau_Remplir(std::int16_t pane, bool ordre_fichier);
  // The column under a position x (twips from the table's left edge), 0 for none.
  static std::int16_t Colonne_Sous(platform::ui::ListView& vue, std::int32_t x);
  void Cellule_Ecrire(std::int16_t colonne, std::int16_t ligne, const std::string& texte);
  void Saisie_Enregistrer();
  // The text the in-place editor opened with: a commit of that text writes nothing.
  std::string saisie_ouverte_;

  // Weather-station panel, built only by a design that has it (Dovrane's).
  void Stations_Relier();
  // At the load: the lists sized to the panel, the panel hidden, the complete list empty.
  void Stations_Liste_preparer();
  // The complete list of the stations, read from the stations catalogue the first time the
  // panel is shown rather than at the load, when the panel is hidden.
  void Stations_Liste_charge();
  bool stations_listees_ = false;
  void Stations_Departement_affiche();
  // The stations catalogue of the settings folder on its station table; nullptr when it
  // cannot be opened.
  std::unique_ptr<CLS_Bib_ouverture> Stations_Ouvrir() const;
  std::string Departement_Cle();

  // What each pane's display last showed (Affiche_donnee): the family and the element's
  // number. True when it is not what the pane names now: the table lists another family, the
  // record sheet shows another family or element.
  struct Montre {
    std::string famille;
    std::int16_t element = 0;
  };
  std::array<Montre, 2> montres_;
  bool Affichage_Perime(std::int16_t pane) const;

  // Save a copy and the source library.
  std::string Fichier_Demander(bool source);
  void Copie_Enregistrer(const std::string& chemin);
  void Source_Choisir(const std::string& chemin);
  bool Importation_Demarrer(const std::string& source);
  void Source_Retablir(std::string precedente);
  void Seconde_Afficher();

  // Element exchange with the catalogue chooser (principale_echange.cpp).
  void Echange_Relier();

  Dessin_Fenetre dessin_;
  Profil_Bibliotheque profil_;
  bool fermeture_demandee_ = false;
  // While the box for an unknown DDE verb is waiting or shown: a burst of them gets one box.
  std::shared_ptr<bool> message_dde_incorrect_montre_ = std::make_shared<bool>(false);
  // An entry typed but not yet committed: the field of Saisie1 (-1 for none), the text box,
  // the family page's fields.
  std::int16_t saisie_modifiee_ = -1;
  bool texte_modifie_ = false;
  bool famille_modifiee_ = false;
  // The panes whose stores took the snapshot of the last change: undo and redo restore
  // only those.
  std::array<bool, 2> panes_modifies_{true, false};
  std::array<std::string, 2> libelles_memo_;  // the label of each pane's last snapshot

  // While an activation or a repaint watches the import module.
  bool importation_surveillee_ = false;

  // The detail-line grid (principale_details*.cpp).
  void Details_Relier();
  void Detail_Noeud_Selectionner(std::int32_t ligne);
  // True when a line was made.
  bool Detail_Ajouter();
  void Detail_Supprimer();
  void Details_Selection_Demander();
  // While the leave-cell routine runs: the moves it makes itself raise no second run.
  bool details_deplacement_ = false;
};

// The button after the one of that key (the separators carry no key).
platform::ui::Button& Bouton_Suivant(platform::ui::Toolbar& barre, const std::string& cle);
