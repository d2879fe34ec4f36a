#pragma once
// The pixels a heading's text takes between the margins of its header section.

#include <QFontMetrics>
#include <QHeaderView>
#include <QString>
#include <QStyle>

namespace platform::ui::detail {

inline int HeadingPixels(const QHeaderView& header, const QString& text) {
  const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
  return header.fontMetrics().horizontalAdvance(text) + margins;
}

}  // namespace platform::ui::detail
