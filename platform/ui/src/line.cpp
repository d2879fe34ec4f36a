/*
 * Draws a straight segment between two points given in twips. Each setter stores its value and
 * calls Place, which converts the ends to pixels, fits the widget's rectangle around them and
 * passes the ends on in the widget's own coordinates for the next paint.
 */
#include "platform/ui/line.h"

#include "colors.h"
#include "geometry.h"
#include "widget_handle.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace platform::ui {
namespace {

// Draws the segment across its own rectangle, which spans the two ends.
class LineWidget final : public QWidget {
 public:
  void SetEnds(QPoint from, QPoint to, QColor color, int width) {
    from_ = from;
    to_ = to;
    color_ = color;
    width_ = width;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(color_, width_));
    painter.drawLine(from_, to_);
  }

 private:
  QPoint from_, to_;
  QColor color_;
  int width_ = 1;
};

}  // namespace

Line::Line(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new LineWidget)) {
  // The rectangle of a slanted line covers far more than the line itself; clicks on it go to what
  // lies beneath.
  Handle().widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  Place();
}

void Line::X1(std::int32_t twips) { x1_ = twips; Place(); }
void Line::Y1(std::int32_t twips) { y1_ = twips; Place(); }
void Line::X2(std::int32_t twips) { x2_ = twips; Place(); }
void Line::Y2(std::int32_t twips) { y2_ = twips; Place(); }

void Line::BorderColor(std::int32_t color) { border_color_ = color; Place(); }
// A width of zero or less becomes 1, which also keeps the margin in Place at one pixel or more.
void Line::BorderWidth(std::int16_t pixels) { border_width_ = std::max<std::int16_t>(1, pixels); Place(); }

void Line::Place() {
  const QPoint a(detail::PixelsX(x1_), detail::PixelsY(y1_));
  const QPoint b(detail::PixelsX(x2_), detail::PixelsY(y2_));
  // The margin keeps a thick stroke from being clipped at the widget's edge. Ends (10, 50) and
  // (30, 20) with width 2 give a box from (8, 18) to (32, 52), and the ends inside it become (2,
  // 32) and (22, 2).
  const int pad = border_width_;
  const QRect box = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                          QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                        .adjusted(-pad, -pad, pad, pad);
  Handle().widget->setGeometry(box);
  static_cast<LineWidget&>(*Handle().widget)
      .SetEnds(a - box.topLeft(), b - box.topLeft(), detail::ToQColor(border_color_), border_width_);
}

}  // namespace platform::ui
