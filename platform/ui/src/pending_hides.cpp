/*
 * Keeps one process-wide list of widgets whose hide is deferred. Hide adds a visible widget to it,
 * and the entry that finds the list empty queues one ApplyPendingHides call; Show takes the widget
 * off again, so a hide undone in the same turn never reaches Qt. Hidden and ShownNow count a
 * listed widget as hidden although Qt still shows it.
 */
#include "pending_hides.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace platform::ui::detail {
namespace {

std::vector<QPointer<QWidget>>& Waiting() {
  static std::vector<QPointer<QWidget>> waiting;
  return waiting;
}

bool Waits(const QWidget& widget) {
  const auto& waiting = Waiting();
  return std::any_of(waiting.begin(), waiting.end(), [&](const QPointer<QWidget>& w) { return w.data() == &widget; });
}

}  // namespace

void Hide(QWidget& widget) {
  if (widget.isHidden() || Waits(widget)) return;
  if (!widget.isVisible()) {
    widget.hide();
    return;
  }
  if (Waiting().empty()) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { ApplyPendingHides(); }, Qt::QueuedConnection);
  }
  Waiting().emplace_back(&widget);
}

void Show(QWidget& widget) {
  auto& waiting = Waiting();
  const auto found =
      std::find_if(waiting.begin(), waiting.end(), [&](const QPointer<QWidget>& w) { return w.data() == &widget; });
  if (found == waiting.end()) {
    widget.show();
    return;
  }
  waiting.erase(found);
}

bool Hidden(const QWidget& widget) { return widget.isHidden() || Waits(widget); }

bool ShownNow(const QWidget& widget) {
  if (!widget.isVisible()) return false;
  for (const QWidget* w = &widget; w != nullptr; w = w->parentWidget()) {
    if (Waits(*w)) return false;
  }
  return true;
}

void ApplyPendingHides() {
  std::vector<QPointer<QWidget>> waiting;
  // The swap leaves the shared list empty while hide() runs, so a Hide made from an event handler
  // starts a fresh list and queues its own call instead of growing the vector being walked.
  waiting.swap(Waiting());
  for (const QPointer<QWidget>& widget : waiting) {
    if (!widget.isNull()) widget->hide();
  }
}

}  // namespace platform::ui::detail
