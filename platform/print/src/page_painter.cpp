#include "page_painter.h"

#include <QBrush>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::print::detail {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;
constexpr int kSixteenthsPerDegree = 16;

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

int Sixteenths(double radians) {
  return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * kSixteenthsPerDegree));
}

struct Painting {
  QPainter& painter;

  void operator()(const Text& text) const {
    painter.setFont(QtFont(text.font));
    painter.setPen(QtColour(text.colour));
    painter.drawText(QtBox(text.box), static_cast<int>(QtAlignment(text.alignment) | Qt::AlignTop) | Qt::TextSingleLine,
                     QString::fromStdString(text.text));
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

QFont QtFont(const Font& font) {
  QFont qt;
  if (!font.family.empty()) qt.setFamily(QString::fromStdString(font.family));
  qt.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * kTwipsPerPoint))));
  qt.setBold(font.bold);
  qt.setItalic(font.italic);
  qt.setHintingPreference(QFont::PreferNoHinting);
  return qt;
}

void SetPage(QPrinter& printer, const PageSize& size) {
  printer.setFullPage(true);
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setPageSize(QPageSize(QSizeF(size.width / kTwipsPerPoint, size.height / kTwipsPerPoint), QPageSize::Point,
                                QString(), QPageSize::ExactMatch));
  printer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

bool PaintPages(QPrinter& printer, const std::vector<Page>& pages) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const double scale = printer.resolution() / kTwipsPerInch;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) printer.newPage();
    painter.resetTransform();
    painter.scale(scale, scale);
    for (const Drawing& drawing : pages[i].drawings) std::visit(Painting{painter}, drawing);
  }
  return painter.end();
}

}  // namespace platform::print::detail
