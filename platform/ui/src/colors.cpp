/*
 * Converts the language's colour numbers, red in the lowest byte, to and from Qt's.
 */
#include "colors.h"

#include <QWidget>

namespace platform::ui::detail {

// 0x0080FF gives red 255, green 128, blue 0; bits above the lower 24 are dropped.
QColor ToQColor(std::int32_t color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

std::int32_t FromQColor(const QColor& color) {
  return color.red() | (color.green() << 8) | (color.blue() << 16);
}

void SetColor(QWidget& widget, QPalette::ColorRole role, std::int32_t color) {
  QPalette palette = widget.palette();
  palette.setColor(role, ToQColor(color));
  widget.setPalette(palette);
  // A child widget otherwise leaves its background unpainted and the colour would not show.
  if (role == QPalette::Window) widget.setAutoFillBackground(true);
}

std::int32_t ColorOf(const QWidget& widget, QPalette::ColorRole role) {
  return FromQColor(widget.palette().color(role));
}

}  // namespace platform::ui::detail
