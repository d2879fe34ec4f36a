// The keyboard of the dialog: the arrows move between the property combo, the operation
// combo and the value field, Space steps through a combo's entries from the last back to the
// first, and Enter is swallowed.
#include "heatpumps/feuil_multiple.h"

#include "framework/drapeaux_programme.h"
#include "platform/ui/keys.h"

namespace {

using namespace platform::ui;

bool Arriere(std::int16_t code) { return code == vbKeyLeft || code == vbKeyUp; }
bool Avant(std::int16_t code) { return code == vbKeyRight || code == vbKeyDown; }

}  // namespace

void Feuil_multiple::rech_Combo_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t) {
  Touche_Acceptee = KeyCode;
  ComboBox& combo = rech_Combo(Index);
  Saisie& valeur = rech_ss(2);
  if (Arriere(KeyCode)) {
    if (Index == 1) {
      Focus(rech_Combo(0));
    } else {
      Focus(valeur.Visible() ? static_cast<Control&>(valeur) : rech_Combo(1));
    }
  } else if (Avant(KeyCode)) {
    if (Index == 0) {
      Focus(rech_Combo(1));
    } else {
      Focus(valeur.Visible() ? static_cast<Control&>(valeur) : rech_Combo(0));
    }
  } else if (KeyCode == vbKeySpace) {
    if (combo.ListCount() > 0) combo.ListIndex(static_cast<std::int16_t>((combo.ListIndex() + 1) % combo.ListCount()));
  } else if (KeyCode != vbKeyReturn) {
    return;
  }
  Touche_Acceptee = 0;
  KeyCode = 0;
}

void Feuil_multiple::rech_ss_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t) {
  Touche_Acceptee = KeyCode;
  if (Index != 2) return;
  if (Arriere(KeyCode)) {
    Focus(rech_Combo(1));
  } else if (Avant(KeyCode)) {
    Focus(rech_Combo(0));
  } else if (KeyCode != vbKeyReturn) {
    return;
  }
  Touche_Acceptee = 0;
  KeyCode = 0;
}

void Feuil_multiple::rech_Combo_KeyPress(std::int16_t /*Index*/, std::int16_t& KeyAscii) {
  if (Touche_Acceptee == 0) KeyAscii = 0;
}

void Feuil_multiple::rech_ss_KeyPress(std::int16_t /*Index*/, std::int16_t& KeyAscii) {
  if (Touche_Acceptee == 0) KeyAscii = 0;
}
