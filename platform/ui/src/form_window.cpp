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
  form_.ReportResizeIfChanged();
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

}  // namespace platform::ui
