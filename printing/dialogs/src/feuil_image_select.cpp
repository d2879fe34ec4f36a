// The image chooser's controls as designed, and the wiring of their events.
#include "dialogs/feuil_image_select.h"

#include "boutons_dessin.h"

namespace {

using platform::ui::Button;

constexpr Bouton_Dessin kBoutons[] = {
    {"annuler", "Annuler", "Annule la sélection (Echap.)"},
    {"selection", "Sélectionner", "Sélection de l'élément en cours (Ctrl+Entrée)"},
};

// The captions share the left edge and width of the lists they head, so only the top and the text
// vary.
void Legende_Placer(platform::ui::Label &label, std::int32_t top,
                    const char *texte) {
  label.Move(240, top, 3000, 240);
  label.Caption(texte);
}

} // namespace

feuil_image_select::feuil_image_select() : Form("feuil_image_select") {
  // The controls are set up before the events are wired, so an event raised by setting a value
  // here finds no handler yet.
  Controles_Creer();
  Evenements_Relier();
}

void feuil_image_select::Controles_Creer() {
  // The form receives keys before the control that has the focus, so Form_KeyDown can serve
  // shortcuts from anywhere in the window.
  KeyPreview(true);
  Move(0, 0, 9000, 7200);

  Image2.Move(120, 60, 480, 480);
  titre.Move(720, 150, 4000, 300);
  titre.Caption("Sélection d'une image");
  titre.FontBold(true);

  // The right edge is 5700 + 3000 = 8700, the same as that of visu_dessin (3480 + 5220).
  Toolbar_principale.Move(5700, 60, 3000, 600);
  Boutons_Creer(Toolbar_principale, kBoutons);

  // Each caption is 240 high and ends where its list begins: 780 + 240 = 1020, the top of Drive1.
  // Moving one means moving the other.
  Legende_Placer(Label3, 780, "Lecteur ");
  Drive1.Move(240, 1020, 3000, 315);
  Legende_Placer(Label1, 1440, "Répertoire ");
  Dir1.Move(240, 1680, 3000, 2040);
  Legende_Placer(Label2, 3840, "Fichiers 'dessin' disponibles");
  File1.Move(240, 4080, 3000, 1800);
  File1.Pattern("*.BMP;*.DXF");

  visu_dessin.Move(3480, 780, 5220, 4620);
  Opt_disque.Move(3480, 5520, 300, 300);
  Opt_disque.ToolTipText("Visualiser l'image sélectionnée");
  Opt_disque.Value(platform::ui::vbChecked);

  for (int k = 0; k < 3; ++k)
    StatusBar1.Panels().Add();
  // The panels must have been added before they can be reached by index.
  StatusBar1.Panels()(1).Visible(false);
  StatusBar1.Panels()(2).Visible(false);
}

void feuil_image_select::Evenements_Relier() {
  // The handlers keep a plain pointer to this form, so the form must stay at its address while
  // they can be called.
  OnLoad = [this] { Form_Load(); };
  OnResize = [this] { Form_Resize(); };
  // `cancel` is passed on by reference, so a value that Form_Unload sets reaches the caller; the
  // key code below works alike.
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
