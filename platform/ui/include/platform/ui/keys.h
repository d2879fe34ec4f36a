#pragma once
// Key codes of the key events (KeyDown, KeyUp), numbered as the language numbers them.
// KeyPress receives the character instead: its Windows-1252 code (13 for Enter).

#include <cstdint>

namespace platform::ui {

enum KeyCode : std::int16_t {
  vbKeyBack = 8,
  vbKeyTab = 9,
  vbKeyReturn = 13,
  vbKeyShift = 16,
  vbKeyControl = 17,
  vbKeyMenu = 18,
  vbKeyEscape = 27,
  vbKeySpace = 32,
  vbKeyPageUp = 33,
  vbKeyPageDown = 34,
  vbKeyEnd = 35,
  vbKeyHome = 36,
  vbKeyLeft = 37,
  vbKeyUp = 38,
  vbKeyRight = 39,
  vbKeyDown = 40,
  vbKeyInsert = 45,
  vbKeyDelete = 46,
  vbKey0 = 48,  // to vbKey9 = 57
  vbKeyA = 65,  // to vbKeyZ = 90
  vbKeyNumpad0 = 96,
  vbKeyMultiply = 106,
  vbKeyAdd = 107,
  vbKeySubtract = 109,
  vbKeyDecimal = 110,
  vbKeyDivide = 111,
  vbKeyF1 = 112,  // to vbKeyF12 = 123
  vbKeyF2 = 113,
  vbKeyF7 = 118,
  vbKeyF9 = 120,
};

}  // namespace platform::ui
