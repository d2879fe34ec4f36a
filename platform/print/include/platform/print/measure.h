#pragma once
// Text measured as every output draws it, in twips, whatever the device's resolution.

#include "platform/print/page.h"

#include <string>

namespace platform::print {

double TextWidth(const Font& font, const std::string& text);
// The distance from one line of the font to the next.
double LineHeight(const Font& font);

}  // namespace platform::print
