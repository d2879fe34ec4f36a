#pragma once
// Qt keys and mouse buttons in the language's numbering.

#include <QKeyEvent>

#include <cstdint>

namespace platform::ui::detail {

// The key code of a key event (vbKeyReturn...), 0 for a key without one.
std::int16_t KeyCodeOf(const QKeyEvent& event);
// The character code a key press types (Windows-1252; 13 for Enter, 8 for Backspace,
// 27 for Escape), 0 when it types none.
std::int16_t KeyAsciiOf(const QKeyEvent& event);
std::int16_t ShiftOf(Qt::KeyboardModifiers modifiers);
std::int16_t ButtonOf(Qt::MouseButton button);
std::int16_t ButtonsOf(Qt::MouseButtons buttons);

// The other way, for the key events that the layer makes itself.
Qt::Key QtKeyOf(std::int16_t key_code);
Qt::KeyboardModifiers ModifiersOf(std::int16_t shift);

}  // namespace platform::ui::detail
