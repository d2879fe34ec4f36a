#pragma once
// The screen: its size in twips and the program-wide mouse pointer.

#include <cstdint>

namespace platform::ui::Screen {

std::int32_t Width();
std::int32_t Height();
// Twips per pixel, from the screen's resolution (15 at 96 dots per inch).
double TwipsPerPixelX();
double TwipsPerPixelY();

// vbDefault, vbArrow, vbHourglass... (control.h); shown over every window of the program.
std::int16_t MousePointer();
void MousePointer(std::int16_t style);

// Shows the hourglass for a long operation and puts the pointer it found back on every way
// out of the scope.
class HourglassPointer {
 public:
  HourglassPointer();
  ~HourglassPointer();
  HourglassPointer(const HourglassPointer&) = delete;
  HourglassPointer& operator=(const HourglassPointer&) = delete;

 private:
  std::int16_t previous_;
};

}  // namespace platform::ui::Screen
