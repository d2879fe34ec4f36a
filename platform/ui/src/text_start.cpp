#include "text_start.h"

#include <QEvent>
#include <QLineEdit>

namespace platform::ui::detail {
namespace {

class CursorToTheEndOnEntry final : public QObject {
 public:
  explicit CursorToTheEndOnEntry(QLineEdit& field) : QObject(&field), field_(field) { setObjectName(kName); }

  static constexpr char kName[] = "cursor_to_the_end_on_entry";

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &field_ && event->type() == QEvent::FocusIn && waiting_) {
      waiting_ = false;
      // A selection or a cursor the program placed since stays as it is.
      if (!field_.hasSelectedText() && field_.cursorPosition() == 0) {
        field_.setCursorPosition(static_cast<int>(field_.text().size()));
      }
    }
    return false;
  }

  void Wait() { waiting_ = true; }

 private:
  QLineEdit& field_;
  bool waiting_ = false;
};

}  // namespace

void ShowTextFromItsStart(QLineEdit& field) {
  if (field.hasFocus()) return;
  // Found by name: the class has no meta-object of its own to be found by.
  auto* entry = static_cast<CursorToTheEndOnEntry*>(
      field.findChild<QObject*>(CursorToTheEndOnEntry::kName, Qt::FindDirectChildrenOnly));
  if (entry == nullptr) {
    entry = new CursorToTheEndOnEntry(field);
    field.installEventFilter(entry);
  }
  field.setCursorPosition(0);
  entry->Wait();
}

}  // namespace platform::ui::detail
