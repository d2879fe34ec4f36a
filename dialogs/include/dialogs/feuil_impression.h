#pragma once
// The print dialog `feuil_impression`, window 2 of the window table: a modal dialog that
// asks what to print and how. The caller writes "<layout label>;<layout file>;" into the
// dialog's entry; the dialog answers "<action>;<selection>;<form>;" in the entry of the
// window it was opened from ("IMPRIME", "VISU" or "EXPORTE"; "ELEMENT" or "CHEMISE";
// "FICH" or "TAB"), or an empty text when it was left without printing.

#include "platform/ui/command_button.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/image_list.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/toolbar.h"

#include <cstdint>
#include <memory>
#include <string>

class feuil_impression : public platform::ui::Form {
 public:
  feuil_impression();

  platform::ui::Image Image1{*this, "Image1"};
  platform::ui::Label Lbl_titre{*this, "Lbl_titre"};
  platform::ui::ImageList ImageList2{*this, "ImageList2"};
  platform::ui::Toolbar Toolbar_principale{*this, "Toolbar_principale"};
  platform::ui::TabStrip onglet{*this, "onglet"};
  platform::ui::ControlArray<platform::ui::Frame> Frame1{"Frame1"};
  platform::ui::ControlArray<platform::ui::OptionButton> opt_select{"opt_select"};
  platform::ui::ControlArray<platform::ui::OptionButton> opt_imp{"opt_imp"};
  platform::ui::ControlArray<platform::ui::Label> Label1{"Label1"};
  platform::ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};
  // Created inside the pages of Frame1.
  std::unique_ptr<platform::ui::Frame> Frame2;
  std::unique_ptr<platform::ui::CommandButton> imprimante_c;
  std::unique_ptr<platform::ui::Label> imprimante_lbl;
  std::unique_ptr<platform::ui::CommandButton> Document_c;
  std::unique_ptr<platform::ui::Label> document_lbl;

  // Events (feuil_impression_evenements.cpp).
  void Form_Load();
  void Form_Activate();
  void Form_Deactivate();
  void Form_Resize();
  void Form_Unload(std::int16_t& cancel);
  void Form_KeyDown(std::int16_t& KeyCode, std::int16_t Shift);
  void Form_KeyPress(std::int16_t& KeyAscii);
  void onglet_Click();
  void opt_select_Click(std::int16_t Index, bool Value);
  void imprimante_c_Click();

  // The reply and the layout (feuil_impression_reponse.cpp).
  void Toolbar_principale_ButtonClick(platform::ui::Button& Button);
  void Document_c_Click();

 private:
  void Controles_Creer();
  void Evenements_Relier();
  // The request the caller left in window 2's entry.
  std::string Demande() const;
};
