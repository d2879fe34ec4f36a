#pragma once
// The multiple-edit dialog `Feuil_multiple`, window 8 of Hexolar's window table: one
// property of every heat pump of a family set to a value, lowered or raised by a
// percentage, or set only where it is empty or only where it is not. Opened modally by the
// main window with a `Commande_Multiple` request naming the family; it works on the store
// `Bib_Multiple` and reports on the main window's status bar.
//
// Files by concern, in src/feuil_multiple/: design and controls (dessin.cpp), load,
// activation, resize and unload (activation.cpp), the property and operation choices
// (choix.cpp), the keyboard moves (clavier.cpp), the application with the toolbar
// (application.cpp); the new value of one element is modification_multiple.h's.

#include "catalogue/cls_bib_ouverture.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/image_list.h"
#include "platform/ui/label.h"
#include "platform/ui/saisie.h"
#include "platform/ui/toolbar.h"

#include <cstdint>
#include <string>
#include <vector>

// The store the multiple-edit dialog works on: pane 0's, set by the main window only while
// the dialog is open.
extern CLS_Bib_ouverture* Bib_Multiple;

// Sets Bib_Multiple for its lifetime and clears it on every way out.
class Bib_Multiple_Garde {
 public:
  explicit Bib_Multiple_Garde(CLS_Bib_ouverture& magasin) { Bib_Multiple = &magasin; }
  ~Bib_Multiple_Garde() { Bib_Multiple = nullptr; }
  Bib_Multiple_Garde(const Bib_Multiple_Garde&) = delete;
  Bib_Multiple_Garde& operator=(const Bib_Multiple_Garde&) = delete;
};

class Feuil_multiple : public platform::ui::Form {
 public:
  template <class T>
  using Tableau = platform::ui::ControlArray<T>;
  using Button = platform::ui::Button;

  Feuil_multiple();
  ~Feuil_multiple() override;

  platform::ui::ImageList ImageList1{*this, "ImageList1"};
  platform::ui::Image Image1{*this, "Image1"};
  platform::ui::Label Lbl_titre{*this, "Lbl_titre"};
  platform::ui::Toolbar Toolbar_principale{*this, "Toolbar_principale"};
  platform::ui::Frame fond{*this, "fond"};
  // 0 and 1 the captions of the property and operation combos, 2 the value field.
  Tableau<platform::ui::Saisie> rech_ss{"rech_ss"};
  // 0 the property, 1 the operation or, for a list property, the value.
  Tableau<platform::ui::ComboBox> rech_Combo{"rech_Combo"};

  void Form_Load();
  void Form_Activate();
  void Form_Resize();
  void Form_Unload(std::int16_t& cancel);

  void rech_Combo_Change(std::int16_t Index);
  void rech_Combo_Click(std::int16_t Index);
  // The key-down's result decides whether the key-press lets the character through.
  void rech_Combo_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t Shift);
  void rech_Combo_KeyPress(std::int16_t Index, std::int16_t& KeyAscii);
  void rech_ss_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t Shift);
  void rech_ss_KeyPress(std::int16_t Index, std::int16_t& KeyAscii);
  void Toolbar_principale_ButtonClick(Button& bouton);

  // The properties the dialog offers, in property-number order.
  std::vector<std::int16_t> Proprietes_Offertes() const;

 private:
  void Controles_Creer();
  void Evenements_Relier();

  // The family's elements (codes each followed by ";") as the request names it.
  std::string Elements_Famille() const;
  void Propriete_Choisie();
  void Operation_Choisie();
  // Applies the chosen change to every element of the family and reports it; false when it
  // was refused before anything was written.
  bool Sauvegarde_modif();
  static void Focus(platform::ui::Control& controle);
};
