#pragma once
// Drawing composed pages with a painter whose unit is the twip.

#include "platform/print/outputs.h"
#include "platform/print/page.h"
#include "platform/print/page_source.h"

#include <QFont>

#include <cstddef>
#include <string>
#include <tuple>

class QPainter;
class QPrinter;

namespace platform::print::detail {

// What tells two fonts apart, for the fonts and metrics made once per font.
using FontKey = std::tuple<std::string, double, bool, bool>;
inline FontKey KeyOf(const Font& font) { return {font.family, font.points, font.bold, font.italic}; }

// The font at its size in twips, unhinted, so that it measures alike on every device. The
// fonts a job uses are few: each is made once.
const QFont& QtFont(const Font& font);

// The pages onto the printer as they are made, a new sheet for each page after the first;
// the printer draws from the paper's corner; each page is released once painted.
// `progress` is told after each page made;
// when it stops the work, the print run is aborted. False when the printer could not be
// painted on or the work was stopped.
bool PaintPages(QPrinter& printer, PageSource& pages, const Progress& progress = {});
// The first `count` pages, those made already.
bool PaintMadePages(QPrinter& printer, const PageSource& pages, std::size_t count);

// The printer set to the page size, upright.
void SetPage(QPrinter& printer, const PageSize& size);

}  // namespace platform::print::detail
