#pragma once
// The family dialog `Feuil_Famille`, window 9 of Hexolar's window table: a small record sheet
// on the catalogue's table "FAMILLE", one family at a time, opened modally by the main window
// with a `Commande_Multiple` request. It works on pane 0's store of the main window (window
// 1) and leaves it on the family table; its status texts go to its own status bar, which stays
// in sight while the dialog is up.
//
// Files by concern, in src/feuil_famille/: design and controls (dessin.cpp), load,
// activation, resize and unload (activation.cpp), display and navigation (affichage.cpp),
// field saving and keyboard moves (champs.cpp), the family commands with "ok" and "annuler"
// (commandes.cpp), the picture toolbar (images.cpp).

#include "catalogue/cls_bib_ouverture.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel3d.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/saisie.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"

#include <cstdint>
#include <memory>
#include <string>

class principale_hexolar;

class Feuil_Famille : public platform::ui::Form {
 public:
  template <class T>
  using Tableau = platform::ui::ControlArray<T>;
  using Button = platform::ui::Button;

  Feuil_Famille();
  ~Feuil_Famille() override;

  platform::ui::Label Lbl_titre{*this, "Lbl_titre"};
  platform::ui::Toolbar Toolbar_principale{*this, "Toolbar_principale"};
  Tableau<platform::ui::Label> Label1{"Label1"};
  Tableau<platform::ui::Frame> fiche{"fiche"};
  Tableau<platform::ui::Saisie> Saisie1{"Saisie1"};
  std::unique_ptr<platform::ui::DatePicker> DTPicker1;
  Tableau<platform::ui::ComboBox> fiche_combo{"fiche_combo"};
  Tableau<platform::ui::CheckBox> Fiche_Check{"Fiche_Check"};
  Tableau<platform::ui::Button3D> saisie_c{"saisie_c"};
  std::unique_ptr<platform::ui::Toolbar> Toolbar_dessin;
  std::unique_ptr<platform::ui::PictureBox> fiche_dessin_fond;
  std::unique_ptr<platform::ui::Image> fiche_dessin;
  platform::ui::StatusBar StatusBar1{*this, "StatusBar1"};

  // Load, activation, resize and unload.
  void Form_Load();
  void Form_Activate();
  void Form_Resize();
  void Form_Unload(std::int16_t& cancel);

  // Field entry: a field is saved when its entry is committed (Enter, leaving it); a combo
  // and the date picker at each change the person makes.
  void Saisie1_Change(std::int16_t Index);
  void Saisie1_GotFocus(std::int16_t Index);
  void Saisie1_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t Shift);
  void Saisie1_KeyPress(std::int16_t Index, std::int16_t& KeyAscii);
  void Saisie1_Valider(std::int16_t Index);
  void Saisie1_LostFocus(std::int16_t Index) { Saisie1_Valider(Index); }
  void fiche_combo_Change(std::int16_t Index);
  void fiche_combo_Click(std::int16_t Index);
  void fiche_combo_GotFocus(std::int16_t Index);
  void fiche_combo_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t Shift);
  void fiche_combo_KeyPress(std::int16_t Index, std::int16_t& KeyAscii);
  void fiche_combo_LostFocus(std::int16_t Index);
  void DTPicker1_Change();
  void DTPicker1_KeyDown(std::int16_t& KeyCode, std::int16_t Shift);
  void DTPicker1_KeyPress(std::int16_t& KeyAscii);

  // Next (2) and previous (3) family; 0 and 1 have no action.
  void saisie_c_Click(std::int16_t Index);
  void Toolbar_principale_ButtonClick(Button& bouton);
  void Toolbar_dessin_ButtonClick(Button& bouton);

  // The family shown (0: none) and the heat pump that "ok" gives it to (0: none).
  std::int16_t Famille_Affichee() const { return famille_; }
  std::int16_t Element_Demandeur() const { return element_; }

 private:
  void Controles_Creer();
  void Evenements_Relier();
  // Raises the entry's minimum width to what the title row and the frame's contents need.
  void Minimum_Largeur();

  CLS_Bib_ouverture& Magasin() const;
  // The main window's entry 1 form, whose store, record-sheet services and image lists the
  // dialog uses.
  principale_hexolar& Principale() const;

  // The steps of the first activation: the family table, its fields, the request, a first
  // family when there is none, its display. False when the catalogue has no family table.
  bool Demande_Ouvrir();
  void Famille_Affiche(std::int16_t& code);
  // Empties the fields when no family is shown, so that nothing seems editable.
  void Champs_Vider();
  void Famille_SaisieTexte_Change(CLS_Bib_ouverture& bib, platform::ui::Control& controle, std::int16_t code);
  bool Code_Enregistrer(CLS_Bib_ouverture& bib, platform::ui::Saisie& champ, std::int16_t code);
  // Commits the field typed and not yet saved, before a command works on the family.
  void Saisie_En_Cours_Valider();
  std::int16_t SaisieTexte_Keydown2(platform::ui::Control& controle, std::int16_t& KeyCode, std::int16_t Shift,
                                    int tours = 0);

  void Famille_Ajouter();
  void Famille_Supprimer();
  void Confirmer();
  // The numbers of every family, in record order, each followed by ";".
  std::string Familles_Liste();
  // The record of the family shown, 0 when none.
  std::int32_t Enregistrement_Affiche();
  // Takes, before the dialog's first change, the undo snapshot to which closing without "ok"
  // puts the catalogue back.
  void Avant_Modification();
  // Leaving without "ok": the entry typed is given up and the catalogue put back, or, when
  // the snapshot could not be taken, a box says that the changes stay.
  void Modifications_Abandonner();
  void Etat(std::int16_t niveau, const std::string& texte);

  std::int16_t famille_ = 0;
  std::int16_t element_ = 0;
  bool demande_lue_ = false;
  // The snapshot of the opening: not yet needed, taken, or refused by the store (it is not
  // tried again: a later one would hold the changes made meanwhile).
  enum class Instantane { Aucun, Pris, Impossible };
  Instantane instantane_ = Instantane::Aucun;
  bool confirme_ = false;
  // The field whose text was typed and is not yet saved; -1 for none.
  std::int16_t saisie_modifiee_ = -1;
  // The main window's status text when the dialog opened, which the store's own messages may
  // replace meanwhile: it is given back when the dialog closes.
  std::string etat_principal_;
};
