/*
 * Keeps a segment as two end points, a colour and a width, which the getters return straight from
 * the fields.
 */
#pragma once
// Line: a decoration from (X1, Y1) to (X2, Y2), twips in its container.

#include "platform/ui/control.h"

namespace platform::ui {

class Line : public Control {
 public:
  Line(Container& parent, std::string name, std::int16_t index = -1);

  std::int32_t X1() const { return x1_; }
  std::int32_t Y1() const { return y1_; }
  std::int32_t X2() const { return x2_; }
  std::int32_t Y2() const { return y2_; }
  void X1(std::int32_t twips);
  void Y1(std::int32_t twips);
  void X2(std::int32_t twips);
  void Y2(std::int32_t twips);
  std::int32_t BorderColor() const { return border_color_; }
  void BorderColor(std::int32_t color);
  std::int16_t BorderWidth() const { return border_width_; }
  // Pixels, while the coordinates are twips: at 96 dpi a width of 2 covers 30 twips.
  void BorderWidth(std::int16_t pixels);

 private:
  void Place();

  // Both ends start at (0, 0), so a new line has no length.
  std::int32_t x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  std::int32_t border_color_ = 0;
  std::int16_t border_width_ = 1;
};

}  // namespace platform::ui
