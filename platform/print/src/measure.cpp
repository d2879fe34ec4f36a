#include "platform/print/measure.h"

#include "page_painter.h"
#include "platform/ui/application.h"

#include <QFontMetricsF>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <tuple>

namespace platform::print {
namespace {

constexpr char kFirstPrintable = ' ';
constexpr char kLastPrintable = '~';

// The metrics of a font, and the advance of each printable ASCII character.
struct Measures {
  explicit Measures(const QFont& font) : metrics(font) {
    for (char c = kFirstPrintable; c <= kLastPrintable; ++c) {
      advances[static_cast<std::size_t>(c - kFirstPrintable)] = metrics.horizontalAdvance(QChar(c));
    }
  }
  QFontMetricsF metrics;
  std::array<double, kLastPrintable - kFirstPrintable + 1> advances{};
};

// The measures of each font a job uses, made once.
const Measures& Measured(const Font& font) {
  ui::EnsureApplication();
  // Looked up without copying the family's name: a long table asks for each of its words.
  static std::map<detail::FontKey, Measures, std::less<>> made;
  auto place = made.find(std::tie(font.family, font.points, font.bold, font.italic));
  if (place == made.end()) place = made.emplace(detail::KeyOf(font), Measures(detail::QtFont(font))).first;
  return place->second;
}

}  // namespace

double TextWidth(const Font& font, const std::string& text) {
  return Measured(font).metrics.horizontalAdvance(QString::fromStdString(text));
}

bool FitsWidth(const Font& font, const std::string& text, double width) {
  const Measures& measures = Measured(font);
  // The prints' fonts bring no pair of printable ASCII characters closer apart than their
  // advances: their sum is the most such a text takes. Other characters may come from
  // another font.
  double most = 0;
  for (const char c : text) {
    if (c < kFirstPrintable || c > kLastPrintable) {
      most = width + 1;
      break;
    }
    most += measures.advances[static_cast<std::size_t>(c - kFirstPrintable)];
  }
  if (most <= width) return true;
  return measures.metrics.horizontalAdvance(QString::fromStdString(text)) <= width;
}

double LineHeight(const Font& font) { return Measured(font).metrics.lineSpacing(); }

}  // namespace platform::print
