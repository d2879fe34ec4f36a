/*
 * Turns composed pages, measured in twips, into Qt painter calls on a printer or PDF. A page
 * painter scales the device so that one unit is one twip, then visits each drawing of a page with
 * the overload for its kind. Fonts are cached and sized in twips too, so text and boxes share one
 * scale. One loop makes, paints and releases pages in turn; the other paints pages that already
 * exist.
 */
#include "page_painter.h"

#include "platform/print/measure.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace platform::print::detail {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;
constexpr int kSixteenthsPerDegree = 16;

// The lowest byte is red and the third is blue: 0x0080FF gives red 255, green 128, blue 0.
QColor QtColour(Colour colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

QRectF QtBox(const Box& box) { return QRectF(box.left, box.top, box.width, box.height); }

Qt::BrushStyle QtFill(Fill fill) {
  switch (fill) {
    case Fill::kSolid:
      return Qt::SolidPattern;
    case Fill::kNone:
      return Qt::NoBrush;
    case Fill::kHorizontal:
      return Qt::HorPattern;
    case Fill::kVertical:
      return Qt::VerPattern;
    case Fill::kUpwardDiagonal:
      return Qt::BDiagPattern;
    case Fill::kDownwardDiagonal:
      return Qt::FDiagPattern;
    case Fill::kCross:
      return Qt::CrossPattern;
    case Fill::kDiagonalCross:
      return Qt::DiagCrossPattern;
  }
  return Qt::NoBrush;
}

Qt::Alignment QtAlignment(Alignment alignment) {
  switch (alignment) {
    case Alignment::kCentre:
      return Qt::AlignHCenter;
    case Alignment::kRight:
      return Qt::AlignRight;
    case Alignment::kLeft:
      break;
  }
  return Qt::AlignLeft;
}

// Prints are set in the project's fonts, whatever fonts the machine holds: a page reads the
// same everywhere. A layout's serif and fixed-pitch fonts keep their kind and their widths.
QString Family(const std::string& family) {
  if (family == "Times New Roman" || family == "Liberation Serif") return QStringLiteral("Liberation Serif");
  if (family == "Courier New" || family == "Liberation Mono") return QStringLiteral("Liberation Mono");
  return QStringLiteral("Liberation Sans");
}

// Qt takes pie angles in sixteenths of a degree: a quarter turn, pi/2, becomes 90 * 16 = 1440. The
// sign is kept.
int Sixteenths(double radians) {
  return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * kSixteenthsPerDegree));
}

// The visitor for one drawing. Each overload sets the pen it needs, so a drawing doesn't depend on
// the one before it.
struct Painting {
  QPainter& painter;

  // A text wider than its box ends in an ellipsis: cut off at the box's edge, a code would
  // read as another one.
  void operator()(const Text& text) const {
    const QFont& font = QtFont(text.font);
    painter.setFont(font);
    painter.setPen(QtColour(text.colour));
    QString shown = QString::fromStdString(text.text);
    if (!FitsWidth(text.font, text.text, text.box.width)) {
      shown = QFontMetricsF(font).elidedText(shown, Qt::ElideRight, text.box.width, Qt::TextSingleLine);
    }
    painter.drawText(QtBox(text.box), static_cast<int>(QtAlignment(text.alignment) | Qt::AlignTop) | Qt::TextSingleLine,
                     shown);
  }

  void operator()(const Line& line) const {
    painter.setPen(QPen(QtColour(line.colour), line.width));
    painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
  }

  void operator()(const Shape& shape) const {
    painter.setPen(QPen(QtColour(shape.pen), shape.pen_width));
    painter.setBrush(QBrush(QtColour(shape.fill_colour), QtFill(shape.fill)));
    const QRectF box = QtBox(shape.box);
    switch (shape.kind) {
      case Shape::Kind::kRectangle:
        painter.drawRect(box);
        break;
      case Shape::Kind::kEllipse:
        painter.drawEllipse(box);
        break;
      case Shape::Kind::kPie:
        painter.drawPie(box, Sixteenths(shape.start_angle), Sixteenths(shape.span_angle));
        break;
    }
    painter.setBrush(Qt::NoBrush);
  }
};

}  // namespace

// The pixel size is the size in twips, since the painter's unit is the twip: 10 points give 200.
// Qt accepts only sizes above zero, hence the minimum of 1. The reference stays valid as more
// fonts are added, because map entries don't move.
const QFont& QtFont(const Font& font) {
  static std::map<FontKey, QFont> made;
  auto [place, nouveau] = made.try_emplace(KeyOf(font));
  if (nouveau) {
    QFont& qt = place->second;
    qt.setFamily(Family(font.family));
    qt.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * kTwipsPerPoint))));
    qt.setBold(font.bold);
    qt.setItalic(font.italic);
    qt.setHintingPreference(QFont::PreferNoHinting);
  }
  return place->second;
}

// Twips become points, 20 to one: a width of 11900 gives 595. The exact match keeps Qt from
// replacing the size with a standard one that is merely close. Full page and zero margins put the
// origin at the paper's corner.
void SetPage(QPrinter& printer, const PageSize& size) {
  printer.setFullPage(true);
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setPageSize(QPageSize(QSizeF(size.width / kTwipsPerPoint, size.height / kTwipsPerPoint), QPageSize::Point,
                                QString(), QPageSize::ExactMatch));
  printer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

namespace {

class PagePainter {
 public:
  // At 1200 dots per inch the scale is 1200 / 1440, so 1440 twips cover one inch.
  explicit PagePainter(QPrinter& printer) : printer_(printer), scale_(printer.resolution() / kTwipsPerInch) {}

  bool Begin() {
    if (!painter_.begin(&printer_)) return false;
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    return true;
  }
  void Paint(const Page& page) {
    // Beginning to paint already opens the first sheet, so only later pages ask for a new one.
    if (painted_++ > 0) printer_.newPage();
    // Without the reset, each page's scale would multiply the previous one's.
    painter_.resetTransform();
    painter_.scale(scale_, scale_);
    for (const Drawing& drawing : page.drawings) std::visit(Painting{painter_}, drawing);
  }
  bool End() { return painter_.end(); }
  std::size_t Painted() const { return painted_; }

 private:
  QPrinter& printer_;
  QPainter painter_;
  double scale_;
  std::size_t painted_ = 0;
};

}  // namespace

bool PaintPages(QPrinter& printer, PageSource& pages, const Progress& progress) {
  PagePainter painter(printer);
  if (!painter.Begin()) return false;
  // When nothing more is to come, the loop still goes round once, so pages made by the last call
  // are painted before it ends. A stop asked for after that last call still aborts the run.
  for (bool more = true;;) {
    while (painter.Painted() < pages.Made()) painter.Paint(pages.At(painter.Painted()));
    pages.Release(painter.Painted());
    if (!more) break;
    more = pages.MakeMore();
    if (progress && !progress(pages.Progress())) {
      printer.abort();
      painter.End();
      return false;
    }
  }
  return painter.End();
}

// Neither makes nor releases pages, so the same ones can be painted again at each refresh. `count`
// must not exceed the pages made.
bool PaintMadePages(QPrinter& printer, const PageSource& pages, std::size_t count) {
  PagePainter painter(printer);
  if (!painter.Begin()) return false;
  while (painter.Painted() < count) painter.Paint(pages.At(painter.Painted()));
  return painter.End();
}

}  // namespace platform::print::detail
