#include "platform/print/outputs.h"

#include "page_painter.h"
#include "platform/ui/application.h"
#include "platform/ui/printer.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform::print {

PageSize PrinterPage() {
  return {static_cast<double>(ui::Printer::Width()), static_cast<double>(ui::Printer::Height())};
}

bool WritePdf(const std::vector<Page>& pages, const PageSize& size, const std::string& file,
              const std::string& title, std::string& error) {
  ui::EnsureApplication();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file));
  printer.setDocName(QString::fromStdString(title));
  printer.setCreator(QString::fromStdString(title));
  detail::SetPage(printer, size);
  if (!detail::PaintPages(printer, pages) || !QFileInfo(printer.outputFileName()).isFile()) {
    error = "le fichier " + file + " ne peut pas être écrit";
    return false;
  }
  return true;
}

bool PrintOnDefaultPrinter(const std::vector<Page>& pages, const PageSize& size, const std::string& title,
                           std::string& error) {
  ui::EnsureApplication();
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    error = "aucune imprimante n'est installée";
    return false;
  }
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(title));
  detail::SetPage(printer, size);
  if (!detail::PaintPages(printer, pages)) {
    error = "l'imprimante " + info.printerName().toStdString() + " refuse le document";
    return false;
  }
  return true;
}

}  // namespace platform::print
