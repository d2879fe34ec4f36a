#pragma once
// Hexolar's main window: the template window made with Hexolar's profile and design, with
// the controls of its own.

#include "heatpumps/principale_hexolar_mistrel.h"

#include <memory>
#include <string>

class principale_hexolar : public principale_hexolar_mistrel {
 public:
  principale_hexolar();

  // The supplier chooser and its three buttons beside the tab strip (kept hidden by the
  // layout), and the family button beside the family field of the record sheet.
  std::unique_ptr<platform::ui::ComboBox> Combo1;
  std::unique_ptr<platform::ui::CommandButton> Command2;
  std::unique_ptr<platform::ui::CommandButton> Command3;
  std::unique_ptr<platform::ui::CommandButton> Command4;
  std::unique_ptr<platform::ui::Button3D> saisie_c1;

 protected:
  // Pane 0's family button opens the family dialog.
  std::string Cle_Nouvelle_Famille() const override { return "famille"; }
};
