#include "form_window.h"

#include <QCloseEvent>

namespace platform::ui {

FormWidget::FormWidget(Form& form) : form_(form) {}

void FormWidget::closeEvent(QCloseEvent* event) {
  event->ignore();  // the form decides: its unload handler may cancel
  form_.Close();
}

void FormWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  form_.Native().ApplyOuterOnceFramed();
  form_.ReportResizeIfChanged();
}

void FormWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  form_.Native().ApplyOuterOnceFramed();
}

void FormWidget::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (form_.OnPaint) form_.OnPaint();
}

void FormWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) form_.ReportResizeIfChanged();
}

Form::Window::Window(Form& form) : client(new FormWidget(form)) {
  detail::MarkFormWindow(client.widget, &form);
}

Form::Window::~Window() { delete client.widget.data(); }

void Form::Window::ApplyOuterOnceFramed() {
  QWidget& window = widget();
  // A maximised or minimised window takes its normal geometry back later.
  if (!outer_before_frame || !window.isVisible() ||
      (window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
    return;
  }
  // Without its frame yet, unless it is to have none.
  if (window.frameGeometry() == window.geometry() && !window.windowFlags().testFlag(Qt::FramelessWindowHint)) return;
  const QRect outer = *outer_before_frame;
  outer_before_frame.reset();
  ApplyOuterGeometry(window, outer);
}

}  // namespace platform::ui
