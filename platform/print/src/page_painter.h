#pragma once
// Drawing composed pages with a painter whose unit is the twip.

#include "platform/print/page.h"

#include <QFont>

#include <vector>

class QPainter;
class QPrinter;

namespace platform::print::detail {

// The font at its size in twips, unhinted, so that it measures alike on every device.
QFont QtFont(const Font& font);

// The pages onto the printer, a new sheet for each page after the first; the printer
// draws from the paper's corner. False when the printer could not be painted on.
bool PaintPages(QPrinter& printer, const std::vector<Page>& pages);

// The printer set to the page size, upright.
void SetPage(QPrinter& printer, const PageSize& size);

}  // namespace platform::print::detail
