#pragma once
// Text measured as every output draws it, in twips, whatever the device's resolution.

#include "platform/print/page.h"

#include <string>

namespace platform::print {

double TextWidth(const Font& font, const std::string& text);
// Whether the text, on one line, is no wider than `width`; a text of printable ASCII
// characters whose advances add up to no more is told without being measured.
bool FitsWidth(const Font& font, const std::string& text, double width);
// The distance from one line of the font to the next.
double LineHeight(const Font& font);

}  // namespace platform::print
