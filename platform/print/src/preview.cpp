#include "platform/print/outputs.h"

#include "page_painter.h"
#include "platform/ui/application.h"

#include <QBoxLayout>
#include <QPaintEngine>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <memory>

namespace platform::print {
namespace {

using Clock = std::chrono::steady_clock;

// Pages are made in slices short enough for the window to answer the user between them.
constexpr auto kSlice = std::chrono::milliseconds(40);

QPointer<QPrintPreviewDialog>& Shown() {
  static QPointer<QPrintPreviewDialog> shown;
  return shown;
}

// The preview's own pages are recorded by a picture engine; any other engine is a real
// print run, started from the preview's print button.
bool PreviewPainting(QPrinter& printer) {
  return printer.paintEngine() != nullptr && printer.paintEngine()->type() == QPaintEngine::Picture;
}

// Makes the rest of the pages while the preview is open. Qt's preview paints every page it
// shows at each refresh, so it is refreshed each time the pages made have doubled.
class PreviewFeed {
 public:
  PreviewFeed(QPrintPreviewDialog& dialog, PageSource& pages) : dialog_(dialog), pages_(pages), timer_(&dialog) {
    gauge_ = new QProgressBar(&dialog);
    gauge_->setRange(0, 100);
    gauge_->setFormat(QStringLiteral("Préparation des pages : %p %"));
    if (auto* layout = qobject_cast<QBoxLayout*>(dialog.layout())) layout->addWidget(gauge_);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Slice(); });
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [this](QPrinter* target) { Paint(*target); });
  }

  void Start() {
    if (pages_.Made() == 0 && !(more_ = pages_.MakeMore())) Finish();
    if (more_) timer_.start(0);
  }

 private:
  void Paint(QPrinter& target) {
    if (!PreviewPainting(target)) {
      while (more_ && (more_ = pages_.MakeMore())) {
      }
      if (!more_) Finish();
      detail::PaintMadePages(target, pages_, pages_.Made());
      return;
    }
    shown_ = pages_.Made();
    detail::PaintMadePages(target, pages_, shown_);
  }

  void Slice() {
    const Clock::time_point end = Clock::now() + kSlice;
    while (more_ && Clock::now() < end) more_ = pages_.MakeMore();
    // 100 % once the last pages are shown, not merely made.
    gauge_->setValue(std::min(99, static_cast<int>(pages_.Progress() * 100)));
    if (!more_) {
      Finish();
    } else if (pages_.Made() >= 2 * shown_) {
      Refresh();
    }
  }

  void Finish() {
    timer_.stop();
    if (pages_.Made() != shown_) Refresh();
    gauge_->setValue(100);
    gauge_->hide();
  }

  void Refresh() {
    if (auto* widget = dialog_.findChild<QPrintPreviewWidget*>()) widget->updatePreview();
  }

  QPrintPreviewDialog& dialog_;
  PageSource& pages_;
  QTimer timer_;
  QProgressBar* gauge_ = nullptr;
  bool more_ = true;
  std::size_t shown_ = 0;
};

}  // namespace

void Preview(PageSource& pages, const PageSize& size, const std::string& window_title,
             const std::function<void()>& shown) {
  ui::EnsureApplication();
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  const std::unique_ptr<QPrinter> printer = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                                                           : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  printer->setDocName(QString::fromStdString(window_title));
  detail::SetPage(*printer, size);
  QPrintPreviewDialog dialog(printer.get());
  dialog.setWindowTitle(QString::fromStdString(window_title));
  PreviewFeed feed(dialog, pages);
  feed.Start();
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

int PreviewPageCount() {
  QPrintPreviewDialog* dialog = Shown();
  const auto* widget = dialog != nullptr ? dialog->findChild<QPrintPreviewWidget*>() : nullptr;
  return widget != nullptr ? widget->pageCount() : 0;
}

}  // namespace platform::print
