#pragma once
// Keys, mouse and focus, turned into the events of the forms and controls.

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace platform::ui {
class Control;
}

namespace platform::ui::detail {

// True when the event was used up and must go no further.
bool RouteEvent(QObject* receiver, QEvent* event);

// An event on its way to its widgets: when a widget passes it on to another (a table to
// the cell editor it opens), it is not routed a second time.
class Delivery {
 public:
  explicit Delivery(const QEvent* event);
  ~Delivery();
  Delivery(const Delivery&) = delete;
  Delivery& operator=(const Delivery&) = delete;
  static bool InFlight(const QEvent* event);

 private:
  const QEvent* previous_;
};
void RouteFocusChange(QWidget* old, QWidget* now);
// A pop-up menu was shown: when a mouse press's handler showed it, the menu took that press
// and its release.
void NoteMenuShown();
// A control going away is no longer the one with the focus.
void ForgetControl(const Control* control);

}  // namespace platform::ui::detail
