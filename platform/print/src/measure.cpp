#include "platform/print/measure.h"

#include "page_painter.h"
#include "platform/ui/application.h"

#include <QFontMetricsF>
#include <QString>

namespace platform::print {

double TextWidth(const Font& font, const std::string& text) {
  ui::EnsureApplication();
  return QFontMetricsF(detail::QtFont(font)).horizontalAdvance(QString::fromStdString(text));
}

double LineHeight(const Font& font) {
  ui::EnsureApplication();
  return QFontMetricsF(detail::QtFont(font)).lineSpacing();
}

}  // namespace platform::print
