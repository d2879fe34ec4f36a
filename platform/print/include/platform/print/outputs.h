#pragma once
// Where composed pages go: a PDF file, the system's default printer, a print preview. Each
// takes the pages as they are made, so that long work shows its first pages and its
// progress while the rest is made.

#include "platform/print/page.h"
#include "platform/print/page_source.h"

#include <functional>
#include <string>

namespace platform::print {

// Told the share of the work done (0 to 1) now and then; false stops the work.
using Progress = std::function<bool(double done)>;

// The page of the system's default printer; A4 upright when the system has none.
PageSize PrinterPage();

// `file` is a host path. False when the file could not be written, with the reason, or
// when `progress` stopped the work, with no reason and no file left.
bool WritePdf(PageSource& pages, const PageSize& size, const std::string& file, const std::string& title,
              std::string& error, const Progress& progress = {});

// Sends the pages to the system's default printer as one job; false, with the reason,
// when there is no printer or it refused the job, or with no reason when `progress`
// stopped the work (nothing is printed then).
bool PrintOnDefaultPrinter(PageSource& pages, const PageSize& size, const std::string& title, std::string& error,
                           const Progress& progress = {});

// Shows the pages in a print preview window of that title, from which they may be printed,
// until the window is closed. The window shows once the first page is made, and the rest
// are made while it is open, a gauge below the pages following them; closing the window
// stops the work. `shown` runs once the window is on screen.
void Preview(PageSource& pages, const PageSize& size, const std::string& window_title,
             const std::function<void()>& shown = {});
// The preview on screen, if any, brought forward, or closed.
void RaisePreview();
void ClosePreview();
// The pages that the preview on screen shows; 0 when none is shown.
int PreviewPageCount();

}  // namespace platform::print
