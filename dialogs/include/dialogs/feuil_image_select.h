#pragma once
// The image chooser `feuil_image_select`, window 4 of the window table: a modal
// dialog in which the user picks a bitmap file. The caller writes "<folder or
// image path>;<file pattern>;" into window 4's entry; the dialog leaves there
// "<folder>\<file>;", or an empty text when nothing was chosen.

#include "platform/ui/check_box.h"
#include "platform/ui/dir_list_box.h"
#include "platform/ui/drive_list_box.h"
#include "platform/ui/file_list_box.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/image_list.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"

#include <cstdint>
#include <string>

class feuil_image_select : public platform::ui::Form {
public:
  feuil_image_select();

  platform::ui::Image Image2{*this, "Image2"};
  platform::ui::Label titre{*this, "titre"};
  platform::ui::ImageList ImageList2{*this, "ImageList2"};
  platform::ui::Toolbar Toolbar_principale{*this, "Toolbar_principale"};
  platform::ui::Label Label3{*this, "Label3"};
  platform::ui::DriveListBox Drive1{*this, "Drive1"};
  platform::ui::Label Label1{*this, "Label1"};
  platform::ui::DirListBox Dir1{*this, "Dir1"};
  platform::ui::Label Label2{*this, "Label2"};
  platform::ui::FileListBox File1{*this, "File1"};
  platform::ui::PictureBox visu_dessin{*this, "visu_dessin"};
  platform::ui::Image Image1{visu_dessin, "Image1"};
  platform::ui::CheckBox Opt_disque{*this, "Opt_disque"};
  platform::ui::StatusBar StatusBar1{*this, "StatusBar1"};

  // Events (feuil_image_select_evenements.cpp).
  void Form_Load();
  void Form_Resize();
  void Form_Unload(std::int16_t &cancel);
  void Form_KeyDown(std::int16_t &KeyCode, std::int16_t Shift);
  void Drive1_Change();
  void Dir1_Change();
  void File1_DblClick();
  void Opt_disque_Click();

  // The chosen file, its preview and the reply (feuil_image_select_choix.cpp).
  void File1_Click();
  void Toolbar_principale_ButtonClick(platform::ui::Button &Button);

private:
  void Controles_Creer();
  void Evenements_Relier();
  // Opens the lists on the folder and selects the file of the request's path.
  void Demande_Ouvrir(const std::string &chemin);
  // The current folder and file as one path, "<folder>\<file>".
  std::string Nom_Complet() const;
  // Fits the previewed bitmap into the preview box and centres it.
  void Image_Ajuste();
  // "Sélectionner", pressed by a key or a double click only while it is
  // enabled.
  void Selection_Demander();

  std::string dossier_courant_; // upper case
  std::string fichier_courant_; // upper case
};
