#pragma once
// Colours as the language numbers them: &H00BBGGRR.

#include <QColor>
#include <QPalette>

#include <cstdint>

class QWidget;

namespace platform::ui::detail {

QColor ToQColor(std::int32_t color);
std::int32_t FromQColor(const QColor& color);

// The colour of a role of the widget's palette, set and read.
void SetColor(QWidget& widget, QPalette::ColorRole role, std::int32_t color);
std::int32_t ColorOf(const QWidget& widget, QPalette::ColorRole role);

}  // namespace platform::ui::detail
