#include "platform/print/outputs.h"

#include "page_painter.h"
#include "platform/ui/application.h"

#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>

#include <memory>

namespace platform::print {
namespace {

QPointer<QPrintPreviewDialog>& Shown() {
  static QPointer<QPrintPreviewDialog> shown;
  return shown;
}

}  // namespace

void Preview(const std::vector<Page>& pages, const PageSize& size, const std::string& window_title,
             const std::function<void()>& shown) {
  ui::EnsureApplication();
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  const std::unique_ptr<QPrinter> printer = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                                                           : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  printer->setDocName(QString::fromStdString(window_title));
  detail::SetPage(*printer, size);
  QPrintPreviewDialog dialog(printer.get());
  dialog.setWindowTitle(QString::fromStdString(window_title));
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                   [&pages](QPrinter* target) { detail::PaintPages(*target, pages); });
  Shown() = &dialog;
  if (shown) QTimer::singleShot(0, &dialog, shown);
  dialog.exec();
  Shown() = nullptr;
}

void RaisePreview() {
  if (QPrintPreviewDialog* dialog = Shown()) {
    dialog->showNormal();
    dialog->raise();
    dialog->activateWindow();
  }
}

void ClosePreview() {
  if (QPrintPreviewDialog* dialog = Shown()) dialog->reject();
}

}  // namespace platform::print
