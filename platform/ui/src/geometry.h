#pragma once
// Twips and pixels. 1440 twips make an inch; the screen's resolution gives the pixels.

#include <QRect>

#include <cstdint>

namespace platform::ui::detail {

double TwipsPerPixelX();
double TwipsPerPixelY();
int PixelsX(double twips);
int PixelsY(double twips);
std::int32_t TwipsX(double pixels);
std::int32_t TwipsY(double pixels);

// Left, top, width and height in twips as last set, each kept while the widget's pixels
// for it are the ones that setting gave.
class TwipsGeometry {
 public:
  enum Axis { kLeft = 0, kTop = 1, kWidth = 2, kHeight = 3 };
  std::int32_t Read(Axis axis, const QRect& pixels) const;
  // The rectangle in pixels for `twips` on `axis`, others unchanged; remembers the value.
  QRect Write(Axis axis, std::int32_t twips, const QRect& pixels);

 private:
  static int Component(Axis axis, const QRect& pixels);
  std::int32_t twips_[4] = {0, 0, 0, 0};
  int pixels_[4] = {-1, -1, -1, -1};
};

}  // namespace platform::ui::detail
