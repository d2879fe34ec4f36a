/*
 * Lets the user edit a text in a pop-up field and waits in a local event loop, so that EditInPlace
 * can return the answer as an ordinary call. Enter, Escape, a lost focus and hiding all end in
 * Finish, which records the outcome and stops the loop.
 */
#include "label_editor.h"

#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>

namespace platform::ui::detail {
namespace {

// Ends the editing on Enter, Escape or the loss of the focus.
class LabelField final : public QLineEdit {
 public:
  explicit LabelField(QEventLoop& loop) : loop_(loop) {}
  bool confirmed = false;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      Finish(true);
    } else if (event->key() == Qt::Key_Escape) {
      Finish(false);
    } else {
      QLineEdit::keyPressEvent(event);
    }
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    Finish(true);
  }
  void hideEvent(QHideEvent* event) override {
    QLineEdit::hideEvent(event);
    Finish(true);  // a click outside closes the pop-up
  }

 private:
  void Finish(bool confirm) {
    // The first call decides. After Escape the field may still lose the focus or be hidden, and
    // that must not turn the refusal into a confirmation.
    if (!loop_.isRunning()) return;
    confirmed = confirm;
    loop_.quit();
  }
  QEventLoop& loop_;
};

}  // namespace

std::optional<QString> EditInPlace(const QString& text, const QRect& place) {
  // The field holds a reference to the loop, so the loop is declared first and destroyed last.
  QEventLoop loop;
  LabelField field(loop);
  field.setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
  field.setText(text);
  field.selectAll();
  field.setGeometry(place.adjusted(0, 0, 40, 0));
  field.show();
  field.setFocus();
  loop.exec();
  if (!field.confirmed) return std::nullopt;
  return field.text();
}

}  // namespace platform::ui::detail
