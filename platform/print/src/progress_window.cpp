/*
 * Keeps a progress dialog responsive while the work runs on the same thread. The work calls in
 * regularly with its share done; pending events are handled there at intervals, and the result
 * tells it whether to go on.
 */
#include "platform/print/progress_window.h"

#include "platform/ui/application.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

namespace platform::print {
namespace {

// The window answers the user this often while the work goes on.
constexpr int kAnswerMs = 30;

}  // namespace

struct ProgressWindow::Window {
  QProgressDialog dialog;
  QElapsedTimer since_answer;
};

ProgressWindow::ProgressWindow(const std::string& title, const std::string& text) {
  // Qt needs its application object before the first widget is built.
  ui::EnsureApplication();
  window_ = std::make_unique<Window>();
  QProgressDialog& dialog = window_->dialog;
  dialog.setWindowTitle(QString::fromStdString(title));
  dialog.setLabelText(QString::fromStdString(text));
  dialog.setCancelButtonText(QStringLiteral("Annuler"));
  dialog.setRange(0, 100);
  dialog.setMinimumDuration(0);
  // Otherwise the dialog would reset and hide itself on reaching 100.
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  dialog.setValue(0);
  dialog.show();
  QCoreApplication::processEvents();
  window_->since_answer.start();
}

ProgressWindow::~ProgressWindow() = default;

bool ProgressWindow::Follow(double done) {
  QProgressDialog& dialog = window_->dialog;
  if (dialog.wasCanceled()) return false;
  // The share is cut to a whole percent, 0.456 to 45, and the gauge is touched only when that
  // number changes.
  const int percent = static_cast<int>(done * 100);
  if (percent != dialog.value()) dialog.setValue(percent);
  if (window_->since_answer.elapsed() >= kAnswerMs) {
    QCoreApplication::processEvents();
    window_->since_answer.restart();
  }
  // Asked again because the events just handled may include the click that cancels.
  return !dialog.wasCanceled();
}

void ProgressWindow::Close() { window_->dialog.cancel(); }

}  // namespace platform::print
