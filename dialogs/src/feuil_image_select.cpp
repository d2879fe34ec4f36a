// The image chooser's controls as designed, and the wiring of their events.
#include "dialogs/feuil_image_select.h"

#include "dialogs/boutons_dessin.h"
#include "dessin_fenetre.h"

namespace {

using platform::ui::Button;

constexpr Bouton_Dessin kBoutons[] = {
    {"annuler", "Annuler", "Annule la sélection (Echap.)"},
    {"selection", "Sélectionner", "Sélection de l'élément en cours (Ctrl+Entrée)"},
};

// Twips inside the window; the toolbar, the preview, its check box, the file list and the
// status bar then follow the window's size.
constexpr std::int32_t kLargeur = 9000;
// The status bar's row below depends on this height: its top of 6855 plus its height of 345 makes
// 7200.
constexpr std::int32_t kHauteur = 7200;
// After the name and an index come left, top, width and height. The check box starts where the
// preview ends, at 900 + 4500 = 5400, and the toolbar and preview share a right edge at 8700.
constexpr Place_Controle kPlaces[] = {
    {"Image2", -1, 120, 120, 480, 480},
    {"titre", -1, 720, 210, 3750, 300},
    {"Toolbar_principale", -1, 5700, 0, 3000, 780},
    {"Label3", -1, 240, 900, 3300, 270},
    {"Drive1", -1, 240, 1170, 3300, 360},
    {"Label1", -1, 240, 1680, 3300, 270},
    {"Dir1", -1, 240, 1950, 3300, 2100},
    {"Label2", -1, 240, 4200, 3300, 270},
    {"File1", -1, 240, 4470, 3300, 1800},
    {"visu_dessin", -1, 3780, 900, 4920, 4500},
    {"Opt_disque", -1, 8300, 5400, 300, 300},
    {"StatusBar1", -1, 0, 6855, 9000, 345},
};

} // namespace

// The controls are set up before their events are wired, so that initial values, such as the
// checked preview box, do not call handlers on a form still being built.
feuil_image_select::feuil_image_select() : Form("feuil_image_select") {
  Controles_Creer();
  Evenements_Relier();
}

void feuil_image_select::Controles_Creer() {
  // The form receives keys before the control that has the focus, which lets Form_KeyDown act
  // wherever the user is.
  KeyPreview(true);
  Move(0, 0, kLargeur, kHauteur);

  Image2.Picture(platform::ui::LoadResPicture(700, platform::ui::vbResIcon));
  titre.Caption("Sélection d'une image");
  titre.FontBold(true);
  Boutons_Creer(Toolbar_principale, kBoutons);

  Label3.Caption("Lecteur ");
  Label1.Caption("Répertoire ");
  Label2.Caption("Fichiers 'dessin' disponibles");
  // Two patterns separated by a semicolon: the list offers bitmaps and DXF drawings only.
  File1.Pattern("*.BMP;*.DXF");

  Opt_disque.ToolTipText("Visualiser l'image sélectionnée");
  Opt_disque.Value(platform::ui::vbChecked);

  // Panels are numbered from 1; with the first two hidden, the third is the one left visible.
  for (int k = 0; k < 3; ++k)
    StatusBar1.Panels().Add();
  StatusBar1.Panels()(1).Visible(false);
  StatusBar1.Panels()(2).Visible(false);
  Controles_Placer(*this, kPlaces);
}

// The handlers capture this, so they are valid only as long as the form stays alive at the same
// address.
void feuil_image_select::Evenements_Relier() {
  OnLoad = [this] { Form_Load(); };
  OnResize = [this] { Form_Resize(); };
  // The argument is passed on by reference so that Form_Unload can change it, as Form_KeyDown can
  // change the key code.
  OnUnload = [this](std::int16_t &cancel) { Form_Unload(cancel); };
  OnKeyDown = [this](std::int16_t &code, std::int16_t shift) {
    Form_KeyDown(code, shift);
  };
  Drive1.OnChange = [this] { Drive1_Change(); };
  Dir1.OnChange = [this] { Dir1_Change(); };
  File1.OnClick = [this] { File1_Click(); };
  File1.OnDblClick = [this] { File1_DblClick(); };
  Opt_disque.OnClick = [this] { Opt_disque_Click(); };
  Toolbar_principale.OnButtonClick = [this](Button &bouton) {
    Toolbar_principale_ButtonClick(bouton);
  };
}
