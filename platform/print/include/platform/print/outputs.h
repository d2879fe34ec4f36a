#pragma once
// Where composed pages go: a PDF file, the system's default printer, a print preview.

#include "platform/print/page.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::print {

// The page of the system's default printer; A4 upright when the system has none.
PageSize PrinterPage();

// `file` is a host path. False, with the reason, when the file could not be written.
bool WritePdf(const std::vector<Page>& pages, const PageSize& size, const std::string& file,
              const std::string& title, std::string& error);

// Sends the pages to the system's default printer as one job; false, with the reason,
// when there is no printer or it refused the job.
bool PrintOnDefaultPrinter(const std::vector<Page>& pages, const PageSize& size, const std::string& title,
                           std::string& error);

// Shows the pages in a print preview window of that title, from which they may be printed,
// until the window is closed. `shown` runs once the window is on screen.
void Preview(const std::vector<Page>& pages, const PageSize& size, const std::string& window_title,
             const std::function<void()>& shown = {});
// The preview on screen, if any, brought forward, or closed.
void RaisePreview();
void ClosePreview();

}  // namespace platform::print
