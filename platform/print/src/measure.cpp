#include "platform/print/measure.h"

#include "page_painter.h"
#include "platform/ui/application.h"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <map>

namespace platform::print {
namespace {

// The metrics of each font a job uses, made once.
const QFontMetricsF& Metrics(const Font& font) {
  ui::EnsureApplication();
  static std::map<detail::FontKey, QFontMetricsF> made;
  const detail::FontKey key = detail::KeyOf(font);
  auto place = made.find(key);
  if (place == made.end()) place = made.emplace(key, QFontMetricsF(detail::QtFont(font))).first;
  return place->second;
}

}  // namespace

double TextWidth(const Font& font, const std::string& text) {
  return Metrics(font).horizontalAdvance(QString::fromStdString(text));
}

bool FitsWidth(const Font& font, const std::string& text, double width) {
  const QFontMetricsF& metrics = Metrics(font);
  // Other characters than printable ASCII may come from another font, whose widest is not
  // this one's.
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
  if (ascii && metrics.maxWidth() > 0 && static_cast<double>(text.size()) * metrics.maxWidth() <= width) return true;
  return metrics.horizontalAdvance(QString::fromStdString(text)) <= width;
}

double LineHeight(const Font& font) { return Metrics(font).lineSpacing(); }

}  // namespace platform::print
