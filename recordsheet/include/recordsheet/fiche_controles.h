#pragma once
// The controls of the record sheet, which the main window owns and hands to the sheet's
// services. Names and indexes are those of the main window.

#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/menu.h"
#include "platform/ui/panel3d.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/saisie.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/tree_view.h"

#include <string>
#include <vector>

// A tab of the sheet as the window's design has it.
struct Onglet_Dessin {
  std::string legende;
  std::string cle;
  std::string bulle;
};

struct Fiche_Controles {
  template <class T>
  using Tableau = platform::ui::ControlArray<T>;

  platform::ui::Form& fenetre;
  Tableau<platform::ui::TreeView>& TreeView1;
  platform::ui::TabStrip& onglet;
  // Every tab of the design, in design order; each build starts again from these.
  std::vector<Onglet_Dessin> onglets_dessin;
  Tableau<platform::ui::Frame>& fiche;
  platform::ui::Frame& Fiche_intro;
  Tableau<platform::ui::Saisie>& Saisie1;
  Tableau<platform::ui::ComboBox>& fiche_combo;
  Tableau<platform::ui::CheckBox>& Fiche_Check;
  platform::ui::TextBox& fiche_text;
  Tableau<platform::ui::Button3D>& saisie_c;
  Tableau<platform::ui::Line>& Line1;
  platform::ui::PictureBox& fiche_dessin_fond;
  platform::ui::Image& fiche_dessin;
  platform::ui::Grid& vaSpread1;
  platform::ui::Label& detail_total;
  Tableau<platform::ui::ComboBox>& rech_Combo;
  Tableau<platform::ui::Saisie>& rech_ss;
  Tableau<platform::ui::CommandButton>& param_c;
  Tableau<platform::ui::ComboBox>& param_Combo;
  Tableau<platform::ui::Saisie>& param_ss;
  Tableau<platform::ui::ComboBox>& divers1_combo;
  Tableau<platform::ui::CommandButton>& c_aide;
  Tableau<platform::ui::TextBox>& aide_ss;
  Tableau<platform::ui::Label>& aide_lbl;
  platform::ui::Menu& Menu_rien0;
};
