// The keys the window takes before its controls see them.
#include "mainwindow/principale.h"

#include "framework/drapeaux_programme.h"
#include "platform/ui/keys.h"

void principale::Form_KeyDown(std::int16_t& KeyCode, std::int16_t Shift) {
  // Remembers the key for Form_KeyPress, which drops the character when this is 0. A branch that
  // consumes a key must therefore clear both KeyCode and Touche_Acceptee.
  Touche_Acceptee = KeyCode;
  platform::ui::ButtonCollection& principaux = Toolbar_principale.Buttons();
  platform::ui::ButtonCollection& reseau = Toolbar_reseau(0).Buttons();
  Button* bouton = nullptr;
  bool consommee = true;
  const bool ctrl = (Shift & platform::ui::vbCtrlMask) != 0;
  switch (KeyCode) {
    case platform::ui::vbKeyReturn:
      // Enter in the table's editor commits its value, as Enter in a field of the sheet does.
      if (!ctrl && fond_saisie.Visible() && (Saisie_texte.HasFocus() || Saisie_List.HasFocus())) {
        KeyCode = 0;
        Touche_Acceptee = 0;
        Check1.Value(0);
        return;
      }
      // Enter without Ctrl is left to the control that has the focus.
      consommee = ctrl;
      if (ctrl) bouton = &principaux(Mode_Courant == Mode_Selection ? "selection" : "quitter");
      break;
    case platform::ui::vbKeyF7:
      // The key is consumed before the entry in progress is validated, so F7 goes no further even
      // when validation refuses and nothing is printed.
      KeyCode = 0;
      Touche_Acceptee = 0;
      if (Saisie_En_Cours_Valider()) Impression_demande();
      return;
    case platform::ui::vbKeyF2:
    case platform::ui::vbKeyF9:
      // Outside Mode_Saisie, F2 and F9 pass through to the controls.
      consommee = Mode_Courant == Mode_Saisie;
      if (consommee) bouton = &reseau(KeyCode == platform::ui::vbKeyF2 ? "tableau" : "fiche");
      break;
    case platform::ui::vbKeyEscape:
      // An open editor takes Escape for itself: the run mode changes only on a further press.
      if (fond_saisie.Visible()) {
        KeyCode = 0;
        Touche_Acceptee = 0;
        Check1.Value(0);
        return;
      }
      if (Mode_Courant == Mode_Transfert) {
        bouton = &principaux("saisie");
      } else {
        bouton = &principaux(principaux("annuler").Visible() ? "annuler" : "quitter");
      }
      break;
    default:
      consommee = false;
      break;
  }
  if (!consommee) return;
  KeyCode = 0;
  Touche_Acceptee = 0;
  // The entry in progress must validate before the button acts; if it does not, the key stays
  // swallowed and the mode is unchanged.
  if (bouton == nullptr || !Saisie_En_Cours_Valider()) return;
  // Buttons of both toolbars share one pointer, so the parent tells which click handler to call.
  if (&bouton->Parent() == &Toolbar_principale) {
    Toolbar_principale_ButtonClick(*bouton);
  } else {
    Toolbar_reseau_ButtonClick(0, *bouton);
  }
}

void principale::Form_KeyPress(std::int16_t& KeyAscii) {
  if (Touche_Acceptee == 0) KeyAscii = 0;
}
