#pragma once
// The printer the program prints on: the system's default one, as the printer set-up
// left it. Without any printer the page is A4 portrait (11906 x 16838 twips).

#include <cstdint>
#include <string>

namespace platform::ui::Printer {

// Page size in twips.
std::int32_t Width();
std::int32_t Height();
// "" when there is no printer.
std::string DeviceName();

// The printer's font. A font the system does not have is refused with Error 380;
// "Small Fonts", the fallback, is always accepted. A size outside 1 to 2160 points is
// refused the same way.
std::string FontName();
void FontName(const std::string& name);
float FontSize();
void FontSize(float points);

}  // namespace platform::ui::Printer
