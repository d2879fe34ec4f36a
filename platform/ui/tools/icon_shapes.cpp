/*
 * Turns a number into a freshly painted picture, or into nothing when the number is unknown. Icons
 * come from a table that pairs a tile colour with a drawing function: Icon paints the tile, then
 * hands the same painter to that function, which adds white strokes in canvas coordinates. Cursors
 * have no tile; a switch builds one path, which is then stroked twice. The small shape functions
 * build on one another and leave pen and brush changed, so the order of calls inside a symbol
 * matters, while nothing carries over between pictures because each has its own painter.
 */
#include "icon_shapes.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <map>

namespace icon_shapes {
namespace {

using Symbol = std::function<void(QPainter&)>;

// Tile colours by family of command.
const QColor kCommand(43, 108, 176);
const QColor kRemove(197, 48, 48);
const QColor kConfirm(47, 133, 90);
const QColor kPrint(74, 85, 104);
const QColor kCatalogue(151, 90, 22);
const QColor kFamily(214, 158, 46);
const QColor kElement(49, 151, 149);

// Round caps reach half the width past each end point, so a line from 10 to 22 drawn 4 wide covers
// about 8 to 24. Coordinates near the tile edge have to leave room for that.
QPen Stroke(qreal width = 3.0) { return QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Sets its own pen of width 3 and leaves it set, so a symbol that wants another width must draw
// those parts before calling this or set its pen again afterwards.
void Arrow(QPainter& p, QPointF from, QPointF to) {
  p.setPen(Stroke());
  p.drawLine(from, to);
  // The line runs backwards, from the tip to the tail, because setLength and setAngle keep the
  // first point fixed: both wings therefore start at the tip and lean 35 degrees to either side of
  // the shaft.
  const QLineF shaft(to, from);
  QLineF wing1 = shaft;
  wing1.setLength(7);
  wing1.setAngle(shaft.angle() + 35);
  QLineF wing2 = shaft;
  wing2.setLength(7);
  wing2.setAngle(shaft.angle() - 35);
  p.drawLine(wing1);
  p.drawLine(wing2);
}

void Cross(QPainter& p) {
  p.setPen(Stroke(4));
  p.drawLine(QPointF(10, 10), QPointF(22, 22));
  p.drawLine(QPointF(22, 10), QPointF(10, 22));
}

void Check(QPainter& p) {
  p.setPen(Stroke(4));
  p.drawPolyline(QPolygonF({QPointF(8, 17), QPointF(14, 23), QPointF(24, 9)}));
}

void DoubleCheck(QPainter& p) {
  p.setPen(Stroke(3));
  p.drawPolyline(QPolygonF({QPointF(5, 17), QPointF(10, 22), QPointF(18, 10)}));
  p.drawPolyline(QPolygonF({QPointF(13, 17), QPointF(18, 22), QPointF(27, 10)}));
}

// The frame comes first, as Arrow replaces the 2.5 pen. The arrow starts at x 14, inside the frame
// that spans 7 to 18, and so appears to pass out through its side.
void Door(QPainter& p) {
  p.setPen(Stroke(2.5));
  p.drawRect(QRectF(7, 6, 11, 20));
  Arrow(p, QPointF(14, 16), QPointF(27, 16));
}

void Exchange(QPainter& p) {
  Arrow(p, QPointF(6, 11), QPointF(26, 11));
  Arrow(p, QPointF(26, 21), QPointF(6, 21));
}

// The lower inner box ends at 17 + 8 = 25, the same bottom edge as the body at 7 + 18, so the two
// lines coincide.
void Disk(QPainter& p) {
  p.setPen(Stroke(2.5));
  p.drawRect(QRectF(7, 7, 18, 18));
  p.drawRect(QRectF(11, 7, 10, 6));
  p.drawRect(QRectF(10, 17, 12, 8));
}

void Page(QPainter& p) {
  p.setPen(Stroke(2.5));
  p.drawPolygon(QPolygonF({QPointF(9, 5), QPointF(19, 5), QPointF(24, 10), QPointF(24, 27), QPointF(9, 27)}));
}

// Page leaves its 2.5 pen behind, hence the new pen for the thinner lines.
void Card(QPainter& p) {
  Page(p);
  p.setPen(Stroke(2));
  for (qreal y : {13.0, 18.0, 23.0}) p.drawLine(QPointF(12, y), QPointF(21, y));
}

void Table(QPainter& p) {
  p.setPen(Stroke(2));
  p.drawRect(QRectF(6, 7, 20, 18));
  for (qreal y : {13.0, 19.0}) p.drawLine(QPointF(6, y), QPointF(26, y));
  p.drawLine(QPointF(14, 7), QPointF(14, 25));
}

// The handle begins on the rim: at 45 degrees a circle of radius 7 around 14 reaches about 14 +
// 4.95, close to 19.
void Magnifier(QPainter& p) {
  p.setPen(Stroke(3));
  p.drawEllipse(QPointF(14, 14), 7, 7);
  p.drawLine(QPointF(19, 19), QPointF(26, 26));
}

void Trash(QPainter& p) {
  p.setPen(Stroke(2.5));
  p.drawLine(QPointF(8, 9), QPointF(24, 9));
  p.drawLine(QPointF(13, 6), QPointF(19, 6));
  p.drawPolygon(QPolygonF({QPointF(10, 9), QPointF(22, 9), QPointF(21, 26), QPointF(11, 26)}));
}

// Both directions share one set of coordinates mirrored about x = 16 through `side`. Forward gives
// 1, so the curve starts at x 8 and ends at 24; otherwise it starts at 24 and ends at 8. The arrow
// lies over the end of the curve and points down.
void Turn(QPainter& p, bool forward) {
  p.setPen(Stroke(3));
  QPainterPath path;
  const qreal side = forward ? 1 : -1;
  path.moveTo(16 - 8 * side, 22);
  path.cubicTo(16 - 8 * side, 10, 16 + 8 * side, 10, 16 + 8 * side, 17);
  p.drawPath(path);
  Arrow(p, QPointF(16 + 8 * side, 12), QPointF(16 + 8 * side, 19));
}

void Pencil(QPainter& p) {
  p.setPen(Stroke(3));
  p.drawLine(QPointF(9, 23), QPointF(23, 9));
  p.drawLine(QPointF(7, 25), QPointF(10, 25));
}

void Plus(QPainter& p) {
  p.setPen(Stroke(4));
  p.drawLine(QPointF(16, 8), QPointF(16, 24));
  p.drawLine(QPointF(8, 16), QPointF(24, 16));
}

// A copy carried across, from the side it leaves to the side it reaches.
void Transfer(QPainter& p, bool to_the_right) {
  p.setPen(Stroke(2.5));
  p.drawRect(QRectF(to_the_right ? 5 : 19, 6, 8, 10));
  // The start mirrors about x = 16 like the box and the tip: 8 becomes 24, 5 becomes 27.
  const qreal from = to_the_right ? 8 : 24;
  Arrow(p, QPointF(from, 23), QPointF(to_the_right ? 27 : 5, 23));
}

// The rectangles overlap and both outlines stay visible, which relies on the empty brush that Icon
// sets before calling a symbol.
void Copy(QPainter& p) {
  p.setPen(Stroke(2.5));
  p.drawRect(QRectF(7, 7, 12, 14));
  p.drawRect(QRectF(13, 12, 12, 14));
}

void Scissors(QPainter& p) {
  p.setPen(Stroke(2.5));
  p.drawEllipse(QPointF(10, 22), 3.5, 3.5);
  p.drawEllipse(QPointF(22, 22), 3.5, 3.5);
  p.drawLine(QPointF(12, 19), QPointF(22, 6));
  p.drawLine(QPointF(20, 19), QPointF(10, 6));
}

void Clipboard(QPainter& p) {
  p.setPen(Stroke(2.5));
  p.drawRect(QRectF(8, 8, 16, 19));
  p.drawRect(QRectF(12, 5, 8, 5));
}

void LargeTiles(QPainter& p) {
  p.setPen(Stroke(2));
  for (qreal x : {7.0, 17.0})
    for (qreal y : {7.0, 17.0}) p.drawRect(QRectF(x, y, 8, 8));
}

void SmallList(QPainter& p) {
  p.setPen(Stroke(2));
  for (qreal y : {9.0, 16.0, 23.0}) {
    p.drawRect(QRectF(7, y - 2, 4, 4));
    p.drawLine(QPointF(14, y), QPointF(25, y));
  }
}

// Filled dots without an outline: with the stroke pen left on, each would grow by half the pen
// width.
void Dots(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  for (qreal x : {9.0, 16.0, 23.0}) p.drawEllipse(QPointF(x, 16), 2.5, 2.5);
}

void PrinterShape(QPainter& p) {
  p.setPen(Stroke(2.5));
  p.drawRect(QRectF(10, 5, 12, 7));
  p.drawRect(QRectF(6, 12, 20, 10));
  p.drawRect(QRectF(10, 19, 12, 8));
}

// PrinterShape has to run first, while the brush is still empty; after the white brush is set its
// rectangles would be filled in.
void PrinterSetupShape(QPainter& p) {
  PrinterShape(p);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(23, 15), 2, 2);
}

void Layout(QPainter& p) {
  Page(p);
  p.setPen(Stroke(1.5));
  p.drawRect(QRectF(12, 10, 9, 6));
  p.drawLine(QPointF(12, 20), QPointF(21, 20));
  p.drawLine(QPointF(12, 23), QPointF(18, 23));
}

void Eye(QPainter& p) {
  p.setPen(Stroke(2.5));
  QPainterPath path;
  path.moveTo(5, 16);
  // A quadratic curve only goes halfway to its control point here: with ends at y 16 and control
  // at 5 it peaks at 10.5, and the lower lid mirrors it at 21.5.
  path.quadTo(16, 5, 27, 16);
  path.quadTo(16, 27, 5, 16);
  p.drawPath(path);
  // Set only after the outline is drawn, since drawPath would fill the whole eye with white.
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(16, 16), 3, 3);
}

void Export(QPainter& p) {
  Page(p);
  Arrow(p, QPointF(13, 17), QPointF(28, 17));
}

void Landscape(QPainter& p) {
  p.setPen(Stroke(2));
  p.drawRect(QRectF(5, 7, 22, 18));
  p.drawPolyline(QPolygonF({QPointF(7, 23), QPointF(14, 14), QPointF(19, 20), QPointF(22, 16), QPointF(26, 22)}));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(21, 11), 2, 2);
}

void Brush(QPainter& p) {
  p.setPen(Stroke(3));
  p.drawLine(QPointF(24, 7), QPointF(14, 17));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(11, 21), 4, 4);
}

void Stretch(QPainter& p) {
  Arrow(p, QPointF(16, 16), QPointF(7, 7));
  Arrow(p, QPointF(16, 16), QPointF(25, 25));
}

void Book(QPainter& p) {
  p.setPen(Stroke(2.5));
  p.drawRect(QRectF(8, 5, 16, 22));
  p.drawLine(QPointF(12, 5), QPointF(12, 27));
  p.drawLine(QPointF(15, 11), QPointF(21, 11));
}

void Folder(QPainter& p) {
  p.setPen(Stroke(2.5));
  p.drawPolygon(QPolygonF({QPointF(5, 10), QPointF(12, 10), QPointF(14, 13), QPointF(27, 13),
                           QPointF(27, 25), QPointF(5, 25)}));
}

void Leaf(QPainter& p) {
  Page(p);
  p.setPen(Stroke(2));
  p.drawLine(QPointF(12, 15), QPointF(21, 15));
  p.drawLine(QPointF(12, 20), QPointF(21, 20));
}

// Built on the first call and kept until the program ends, so references and iterators into it
// stay valid. Numbers must be unique: std::map keeps the first entry of a repeated key and
// silently drops the later one. Shapes that take a direction or end points are wrapped in lambdas
// to fit Symbol.
const std::map<int, std::pair<QColor, Symbol>>& Icons() {
  static const std::map<int, std::pair<QColor, Symbol>> icons = {
      {2, {kRemove, Cross}},        {5, {kConfirm, Check}},
      {6, {kConfirm, DoubleCheck}}, {10, {kPrint, Door}},
      {22, {kCommand, Exchange}},   {35, {kCommand, Disk}},
      {36, {kCommand, Card}},       {37, {kCommand, Table}},
      {40, {kConfirm, Check}},      {41, {kCommand, [](QPainter& p) { Arrow(p, QPointF(25, 16), QPointF(7, 16)); }}},
      {42, {kCommand, [](QPainter& p) { Arrow(p, QPointF(7, 16), QPointF(25, 16)); }}},
      {43, {kElement, [](QPainter& p) { Transfer(p, false); }}},
      {44, {kElement, [](QPainter& p) { Transfer(p, true); }}},
      {45, {kCommand, Magnifier}},  {50, {kRemove, Trash}},
      {55, {kCommand, [](QPainter& p) { Turn(p, false); }}},
      {56, {kCommand, [](QPainter& p) { Turn(p, true); }}},
      {60, {kCommand, Pencil}},     {70, {kConfirm, Plus}},
      {80, {kCommand, Copy}},       {81, {kCommand, Scissors}},
      {82, {kCommand, Clipboard}},  {90, {kCommand, LargeTiles}},
      {91, {kCommand, SmallList}},  {95, {kCommand, Dots}},
      {600, {kPrint, PrinterShape}}, {602, {kPrint, PrinterShape}},
      {605, {kPrint, PrinterSetupShape}}, {606, {kPrint, Layout}},
      {610, {kPrint, Eye}},         {620, {kPrint, Export}},
      {700, {kElement, Landscape}}, {701, {kCommand, Brush}},
      {702, {kCommand, Stretch}},   {1000, {kCatalogue, Book}},
      {1001, {kFamily, Folder}},    {1002, {kElement, Leaf}},
  };
  return icons;
}

QImage Canvas() {
  QImage image(kSize, kSize, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so the fill is needed wherever nothing gets painted, such
  // as the corners outside the rounded tile.
  image.fill(Qt::transparent);
  return image;
}

// Cursors: black shapes with a white rim, on nothing.
void CursorStroke(QPainter& p, const QPainterPath& path) {
  // The whole path is stroked in white before any black, so that no rim cuts across a black line
  // where parts meet. Width 4 under width 2 leaves one pixel of white on each side.
  p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}

// (dx, dy) is a unit step from the tip back along the shaft, and one of the two must be 0 for the
// wings to be symmetrical. Tip (4, 16) with (1, 0) gives (9, 12), (4, 16), (9, 20): 5 back and 4
// to each side.
QPainterPath Arrowhead(QPointF tip, qreal dx, qreal dy) {
  QPainterPath path;
  path.moveTo(tip.x() + dx * 5 - dy * 4, tip.y() + dy * 5 - dx * 4);
  path.lineTo(tip);
  path.lineTo(tip.x() + dx * 5 + dy * 4, tip.y() + dy * 5 + dx * 4);
  return path;
}

}  // namespace

std::optional<QImage> Icon(int number) {
  const auto found = Icons().find(number);
  if (found == Icons().end()) return std::nullopt;
  QImage image = Canvas();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(found->second.first);
  // Inset by 1, the tile covers 1 to 31 and leaves a clear margin for its smoothed edge.
  painter.drawRoundedRect(QRectF(1, 1, kSize - 2, kSize - 2), 6, 6);
  // Without this, closed shapes would be filled with the tile colour and hide the strokes beneath
  // them.
  painter.setBrush(Qt::NoBrush);
  found->second.second(painter);
  return image;
}

std::optional<QImage> Cursor(int number) {
  QPainterPath path;
  switch (number) {
    case 101:  // widening a tree: left and right
      path.moveTo(4, 16);
      path.lineTo(28, 16);
      path.moveTo(16, 8);
      path.lineTo(16, 24);
      // addPath appends the head as a separate subpath, so no line joins it to the bar drawn
      // before.
      path.addPath(Arrowhead(QPointF(4, 16), 1, 0));
      path.addPath(Arrowhead(QPointF(28, 16), -1, 0));
      break;
    case 105:  // moving a panel: four ways
      path.moveTo(4, 16);
      path.lineTo(28, 16);
      path.moveTo(16, 4);
      path.lineTo(16, 28);
      path.addPath(Arrowhead(QPointF(4, 16), 1, 0));
      path.addPath(Arrowhead(QPointF(28, 16), -1, 0));
      path.addPath(Arrowhead(QPointF(16, 4), 0, 1));
      path.addPath(Arrowhead(QPointF(16, 28), 0, -1));
      break;
    case 110:  // a button to press: pointer with a plus
      path.moveTo(4, 4);
      path.lineTo(4, 22);
      path.lineTo(9, 17);
      path.lineTo(16, 17);
      // Draws the last edge from (16, 17) back to (4, 4). The moveTo that follows starts the plus
      // apart from the pointer.
      path.closeSubpath();
      path.moveTo(24, 18);
      path.lineTo(24, 28);
      path.moveTo(19, 23);
      path.lineTo(29, 23);
      break;
    default:
      // Leaves before a canvas is made, so an unknown number never yields an empty picture.
      return std::nullopt;
  }
  QImage image = Canvas();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  CursorStroke(painter, path);
  return image;
}

}  // namespace icon_shapes
