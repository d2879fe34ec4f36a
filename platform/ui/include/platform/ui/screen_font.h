#pragma once
// The font every window, control and grid draws its text with. The forms' twips were laid
// out for a sans-serif face of 8 points; Liberation Sans (Debian's fonts-liberation2,
// installed by scripts/setup.sh) has Arial's metrics on every machine.

namespace platform::ui::screen_font {

inline constexpr char kFamily[] = "Liberation Sans";
inline constexpr double kPoints = 8.0;

}  // namespace platform::ui::screen_font
