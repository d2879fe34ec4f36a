/*
 * Paints a page source into a PDF file or onto the default printer, with the same page set-up and
 * the same painting loop. Both runs wrap the caller's progress callback to remember whether it
 * ended the work, because the loop returns false for a stop and for a failure alike. A stopped run
 * returns false and leaves `error` as it was.
 */
#include "platform/print/outputs.h"

#include "page_painter.h"
#include "platform/ui/application.h"
#include "platform/ui/printer.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform::print {

PageSize PrinterPage() {
  return {static_cast<double>(ui::Printer::Width()), static_cast<double>(ui::Printer::Height())};
}

bool WritePdf(PageSource& pages, const PageSize& size, const std::string& file, const std::string& title,
              std::string& error, const Progress& progress) {
  ui::EnsureApplication();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file));
  printer.setDocName(QString::fromStdString(title));
  printer.setCreator(QString::fromStdString(title));
  detail::SetPage(printer, size);
  bool stopped = false;
  // Without a callback `stopped` stays false and the painting goes on to the last page.
  const Progress followed = [&](double done) { return !(stopped = progress && !progress(done)); };
  // Painting that ended well is not enough: the result is true only when a file then stands at the
  // output name.
  if (!detail::PaintPages(printer, pages, followed) || !QFileInfo(printer.outputFileName()).isFile()) {
    if (stopped) {
      // A stop leaves no half-made PDF behind.
      QFile::remove(printer.outputFileName());
    } else {
      error = "le fichier " + file + " ne peut pas être écrit";
    }
    return false;
  }
  return true;
}

bool PrintOnDefaultPrinter(PageSource& pages, const PageSize& size, const std::string& title, std::string& error,
                           const Progress& progress) {
  ui::EnsureApplication();
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    error = "aucune imprimante n'est installée";
    return false;
  }
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(title));
  detail::SetPage(printer, size);
  bool stopped = false;
  const Progress followed = [&](double done) { return !(stopped = progress && !progress(done)); };
  if (!detail::PaintPages(printer, pages, followed)) {
    if (!stopped) error = "l'imprimante " + info.printerName().toStdString() + " refuse le document";
    return false;
  }
  return true;
}

}  // namespace platform::print
