/*
 * Translates keys, modifiers and mouse buttons between Qt's values and the vb constants. Letters,
 * digits and function keys form unbroken runs on both sides and are converted by offset; the other
 * keys are looked up in one table, which serves both directions. Modifiers and held buttons are
 * converted bit by bit.
 */
#include "key_codes.h"

#include "platform/ui/control.h"
#include "platform/ui/keys.h"
#include "platform/vb/strings.h"

#include <utility>

namespace platform::ui::detail {
namespace {

// KeyCodeOf searches the table by qt and QtKeyOf by vb, and the first match wins. Where two Qt
// keys share a code, the order of the rows decides the way back: vbKeyTab gives Key_Tab, not
// Key_Backtab, and vbKeyReturn gives Key_Return, not Key_Enter.
struct KeyPair {
  Qt::Key qt;
  std::int16_t vb;
};

// Keys whose code is not their letter or digit.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, vbKeyBack},   {Qt::Key_Tab, vbKeyTab},
    {Qt::Key_Backtab, vbKeyTab},      {Qt::Key_Return, vbKeyReturn},
    {Qt::Key_Enter, vbKeyReturn},     {Qt::Key_Shift, vbKeyShift},
    {Qt::Key_Control, vbKeyControl},  {Qt::Key_Alt, vbKeyMenu},
    {Qt::Key_Escape, vbKeyEscape},    {Qt::Key_Space, vbKeySpace},
    {Qt::Key_PageUp, vbKeyPageUp},    {Qt::Key_PageDown, vbKeyPageDown},
    {Qt::Key_End, vbKeyEnd},          {Qt::Key_Home, vbKeyHome},
    {Qt::Key_Left, vbKeyLeft},        {Qt::Key_Up, vbKeyUp},
    {Qt::Key_Right, vbKeyRight},      {Qt::Key_Down, vbKeyDown},
    {Qt::Key_Insert, vbKeyInsert},    {Qt::Key_Delete, vbKeyDelete},
    {Qt::Key_Asterisk, vbKeyMultiply}, {Qt::Key_Plus, vbKeyAdd},
    {Qt::Key_Minus, vbKeySubtract},   {Qt::Key_Slash, vbKeyDivide},
};

constexpr std::int16_t kComma = 188;
constexpr std::int16_t kPeriod = 190;

}  // namespace

std::int16_t KeyCodeOf(const QKeyEvent& event) {
  const int key = event.key();
  // The offset in the run carries over: Key_C is 2 past Key_A and gives vbKeyA + 2.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::int16_t>(vbKeyA + key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    // Qt has one key value for both 7 keys; only the keypad modifier tells vbKeyNumpad0 + 7 from
    // vbKey0 + 7.
    const int base = (event.modifiers() & Qt::KeypadModifier) ? vbKeyNumpad0 : vbKey0;
    return static_cast<std::int16_t>(base + key - Qt::Key_0);
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return static_cast<std::int16_t>(vbKeyF1 + key - Qt::Key_F1);
  if (key == Qt::Key_Comma) return kComma;
  if (key == Qt::Key_Period) return (event.modifiers() & Qt::KeypadModifier) ? std::int16_t{vbKeyDecimal} : kPeriod;
  for (const auto& pair : kKeys) {
    if (pair.qt == key) return pair.vb;
  }
  return 0;
}

// Keys with a fixed answer are settled before the event's text is read, since Tab, for one, can
// carry a text of its own.
std::int16_t KeyAsciiOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0;  // Tab moves the focus; it types nothing
    default: break;
  }
  const QString text = event.text();
  if (text.isEmpty()) return 0;
  // Only the first character counts. One outside the basic plane takes two UTF-16 units, and
  // cutting after the first would leave half a pair.
  const std::string character = text.left(text.at(0).isHighSurrogate() ? 2 : 1).toStdString();
  return static_cast<std::int16_t>(vb::Asc(character));
}

// Other modifiers, such as Meta, leave no bit in the result.
std::int16_t ShiftOf(Qt::KeyboardModifiers modifiers) {
  std::int16_t shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= vbShiftMask;
  if (modifiers & Qt::ControlModifier) shift |= vbCtrlMask;
  if (modifiers & Qt::AltModifier) shift |= vbAltMask;
  return shift;
}

std::int16_t ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
  }
}

// Several buttons may be held at once, so their bits are joined, where ButtonOf names a single
// button.
std::int16_t ButtonsOf(Qt::MouseButtons buttons) {
  std::int16_t result = 0;
  if (buttons & Qt::LeftButton) result |= vbLeftButton;
  if (buttons & Qt::RightButton) result |= vbRightButton;
  if (buttons & Qt::MiddleButton) result |= vbMiddleButton;
  return result;
}

// Each range check comes before its subtraction, so the offset stays inside the run. A code found
// neither in the runs nor in the table gives Key_unknown.
Qt::Key QtKeyOf(std::int16_t key_code) {
  if (key_code >= vbKeyA && key_code < vbKeyA + 26) return static_cast<Qt::Key>(Qt::Key_A + key_code - vbKeyA);
  if (key_code >= vbKey0 && key_code < vbKey0 + 10) return static_cast<Qt::Key>(Qt::Key_0 + key_code - vbKey0);
  if (key_code >= vbKeyF1 && key_code < vbKeyF1 + 12) return static_cast<Qt::Key>(Qt::Key_F1 + key_code - vbKeyF1);
  for (const auto& pair : kKeys) {
    if (pair.vb == key_code) return pair.qt;
  }
  return Qt::Key_unknown;
}

Qt::KeyboardModifiers ModifiersOf(std::int16_t shift) {
  Qt::KeyboardModifiers modifiers;
  if (shift & vbShiftMask) modifiers |= Qt::ShiftModifier;
  if (shift & vbCtrlMask) modifiers |= Qt::ControlModifier;
  if (shift & vbAltMask) modifiers |= Qt::AltModifier;
  return modifiers;
}

}  // namespace platform::ui::detail
