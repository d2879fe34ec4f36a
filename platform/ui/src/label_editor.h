#pragma once
// In-place editing of a text over a given place of the screen.

#include <QRect>
#include <QString>

#include <optional>

namespace platform::ui::detail {

// The text confirmed with Enter (or by leaving the field), nothing after Escape.
std::optional<QString> EditInPlace(const QString& text, const QRect& place);

}  // namespace platform::ui::detail
