/*
 * Passes the Qt events of a form's window on to the form, and works out the window's outer
 * rectangle, frame included. An outer geometry set before the frame was known waits in
 * outer_before_frame; the resize and move events and OuterNow each try to apply it, and it is
 * dropped when it is applied. NormalPlace goes through OuterNow, so a waiting geometry gets its
 * chance before the position is read.
 */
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
  if (!Framed()) return;
  const QRect outer = *outer_before_frame;
  // Cleared before it is applied: the move and resize events that follow come back to this method
  // and must find nothing left to do.
  outer_before_frame.reset();
  ApplyOuterGeometry(window, outer);
}

bool Form::Window::Framed() const {
  const QWidget& window = widget();
  // Such a window counts as visible to Qt though it has no frame yet, so the waiting geometry has
  // to be kept.
  if (window.testAttribute(Qt::WA_DontShowOnScreen)) return false;
  // A frame makes the two rectangles differ. A frameless window never shows a difference, so its
  // flag is tested as well.
  return window.frameGeometry() != window.geometry() || window.windowFlags().testFlag(Qt::FramelessWindowHint);
}

QRect Form::Window::OuterNow() {
  ApplyOuterOnceFramed();
  return widget().frameGeometry();
}

Form::Place Form::NormalPlace() const {
  QRect outer = window_->OuterNow();
  const QWidget& window = window_->widget();
  if (window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) {
    // The frame it has now around the inner area it takes back.
    const QRect inner = window.geometry();
    // With 8 pixels of frame on the left, outer.left() - inner.left() is -8, so a normal inner
    // left of 100 gives an outer left of 92.
    outer = window.normalGeometry().adjusted(outer.left() - inner.left(), outer.top() - inner.top(),
                                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
  }
  const detail::TwipsGeometry& twips = window_->outer;
  return {twips.Read(detail::TwipsGeometry::kLeft, outer), twips.Read(detail::TwipsGeometry::kTop, outer),
          twips.Read(detail::TwipsGeometry::kWidth, outer), twips.Read(detail::TwipsGeometry::kHeight, outer)};
}

}  // namespace platform::ui
