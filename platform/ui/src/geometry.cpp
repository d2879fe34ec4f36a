/*
 * Converts between twips and pixels at the primary screen's logical resolution, which is asked for
 * at each conversion. Whole pixels lose part of a twips value, so TwipsGeometry's Write stores the
 * twips beside the pixels they gave, and Read returns them while those pixels still hold.
 */
#include "geometry.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace platform::ui::detail {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kDefaultDotsPerInch = 96.0;

double DotsPerInch(bool horizontal) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return kDefaultDotsPerInch;
  const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
  // A resolution of 0 would make the twips per pixel infinite. At 96 dots per inch a pixel is 15
  // twips.
  return dpi > 0 ? dpi : kDefaultDotsPerInch;
}

}  // namespace

double TwipsPerPixelX() { return kTwipsPerInch / DotsPerInch(true); }
double TwipsPerPixelY() { return kTwipsPerInch / DotsPerInch(false); }
int PixelsX(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelX())); }
int PixelsY(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelY())); }
std::int32_t TwipsX(double pixels) {
  return static_cast<std::int32_t>(std::lround(pixels * TwipsPerPixelX()));
}
std::int32_t TwipsY(double pixels) {
  return static_cast<std::int32_t>(std::lround(pixels * TwipsPerPixelY()));
}

int TwipsGeometry::Component(Axis axis, const QRect& pixels) {
  switch (axis) {
    case kLeft: return pixels.x();
    case kTop: return pixels.y();
    case kWidth: return pixels.width();
    case kHeight: return pixels.height();
  }
  return 0;
}

std::int32_t TwipsGeometry::Read(Axis axis, const QRect& pixels) const {
  const int current = Component(axis, pixels);
  // At 96 dots per inch, 100 twips give 7 pixels, which would convert back to 105; the stored 100
  // is returned instead.
  if (current == pixels_[axis]) return twips_[axis];
  return axis == kLeft || axis == kWidth ? TwipsX(current) : TwipsY(current);
}

QRect TwipsGeometry::Write(Axis axis, std::int32_t twips, const QRect& pixels) {
  QRect result = pixels;
  switch (axis) {
    case kLeft: result.moveLeft(PixelsX(twips)); break;
    case kTop: result.moveTop(PixelsY(twips)); break;
    case kWidth: result.setWidth(std::max(0, PixelsX(twips))); break;
    case kHeight: result.setHeight(std::max(0, PixelsY(twips))); break;
  }
  twips_[axis] = twips;
  // Taken from the finished rectangle, so a negative width is remembered as 0 pixels and its twips
  // still read back as set.
  pixels_[axis] = Component(axis, result);
  return result;
}

}  // namespace platform::ui::detail
