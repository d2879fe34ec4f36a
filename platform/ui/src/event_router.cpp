/*
 * Takes Qt events on their way to a widget and raises the matching key, mouse and focus events of
 * the form and control that own it. RouteEvent sorts them by type, and its result decides whether
 * the widget still sees the event. Handlers may destroy the widget they were called for, so the
 * routes hold a QPointer to it and report the event as used up once it is gone. The variables
 * below carry what must be remembered between events: a press and its release, a double click, the
 * control with the focus.
 */
#include "event_router.h"

#include "activation.h"
#include "geometry.h"
#include "key_codes.h"
#include "text.h"
#include "widget_handle.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_view.h"
#include "platform/vb/strings.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>

namespace platform::ui::detail {
namespace {

// Above zero while Inject is sending a character. RouteEvent then lets events pass, so the
// injected key does not raise the key events again.
int injecting = 0;
// A plain pointer: ForgetControl has to clear it when the control goes away, or the next focus
// change would call OnLostFocus on a destroyed control.
const Control* focused = nullptr;
// The release that ends a double click is no click of its own.
QPointer<QWidget> double_clicked;
const QEvent* in_flight = nullptr;
// A pop-up menu shown by a press's handler takes the mouse, as the window system gives it:
// the widget pressed sees neither the rest of that press nor its release.
int menus_shown = 0;
QPointer<QWidget> pressed_for_menu;

// Delivers a character alone to the widget, without its key's own action.
void Inject(QWidget* widget, std::int16_t ascii) {
  // An ordinary character goes out with an unknown key, so the widget acts on its text alone.
  // Enter, Backspace and Escape need their real key, because widgets act on the key there.
  Qt::Key key = Qt::Key_unknown;
  QString text;
  switch (ascii) {
    case vbKeyReturn: key = Qt::Key_Return; text = "\r"; break;
    case vbKeyBack: key = Qt::Key_Backspace; text = "\b"; break;
    case vbKeyEscape: key = Qt::Key_Escape; text = "\x1b"; break;
    default: text = ToQt(vb::Chr(ascii)); break;
  }
  QKeyEvent typed(QEvent::KeyPress, key, Qt::NoModifier, text);
  ++injecting;
  QCoreApplication::sendEvent(widget, &typed);
  --injecting;
}

// The key-down then key-press handshake: a key code set to 0 stops the key's own action,
// a character set to 0 is not typed, another character is typed instead.
bool RouteKeyPress(QWidget* widget, Form& form, Control* control, const QKeyEvent& event) {
  QPointer<QWidget> guard(widget);
  const std::int16_t shift = ShiftOf(event.modifiers());
  const std::int16_t original_code = KeyCodeOf(event);
  std::int16_t code = original_code;
  // With KeyPreview the form is asked first. Both handlers share the same code, so a form that
  // sets it to 0 also keeps the key from the control's OnKeyDown.
  if (code != 0 && form.KeyPreview() && form.OnKeyDown) form.OnKeyDown(code, shift);
  if (guard.isNull()) return true;  // the handler unloaded the control
  if (code != 0 && control != nullptr && control->OnKeyDown) control->OnKeyDown(code, shift);
  if (guard.isNull()) return true;
  const bool key_taken = original_code != 0 && code == 0;

  // Worked out from the event and not from code: OnKeyPress is still raised when a handler has set
  // the key code to 0.
  const std::int16_t original_ascii = KeyAsciiOf(event);
  std::int16_t ascii = original_ascii;
  if (ascii != 0 && form.KeyPreview() && form.OnKeyPress) form.OnKeyPress(ascii);
  if (guard.isNull()) return true;
  if (ascii != 0 && control != nullptr && control->OnKeyPress) control->OnKeyPress(ascii);

  if (guard.isNull()) return true;
  // Keys without a character, such as the arrows, are settled by the key code alone.
  if (original_ascii == 0) return key_taken;
  if (ascii == 0) return true;
  // An untouched "a" returns false and the widget types it itself. If only its key code was set to
  // 0, "a" is injected as text. If a handler turned it into "b", "b" is injected and the original
  // event is used up.
  if (ascii == original_ascii) {
    if (!key_taken) return false;
    if (ascii < vbKeySpace) return true;  // Enter, Backspace, Escape: their action was taken
  }
  Inject(widget, ascii);
  return true;
}

bool RouteKeyRelease(QWidget* widget, Form& form, Control* control, const QKeyEvent& event) {
  QPointer<QWidget> guard(widget);
  const std::int16_t shift = ShiftOf(event.modifiers());
  const std::int16_t original_code = KeyCodeOf(event);
  std::int16_t code = original_code;
  if (code != 0 && form.KeyPreview() && form.OnKeyUp) form.OnKeyUp(code, shift);
  if (code != 0 && control != nullptr && control->OnKeyUp) control->OnKeyUp(code, shift);
  return guard.isNull() || (original_code != 0 && code == 0);
}

bool OnListViewHeader(const QWidget* widget, const Control& control) {
  if (dynamic_cast<const ListView*>(&control) == nullptr) return false;
  // The mouse may be over a child of the header, so the parents are searched as far as the
  // control's own widget.
  for (; widget != nullptr && widget != control.Handle().widget; widget = widget->parentWidget()) {
    if (qobject_cast<const QHeaderView*>(widget) != nullptr) return true;
  }
  return false;
}

// A control's scroll bars only scroll: the control sees no mouse of theirs.
bool OnScrollBar(const QWidget* widget, const Control& control) {
  // The walk stops before the control's own widget, so a control that is itself a scroll bar still
  // gets its mouse events.
  for (; widget != nullptr && widget != control.Handle().widget; widget = widget->parentWidget()) {
    if (qobject_cast<const QScrollBar*>(widget) != nullptr) return true;
  }
  return false;
}

bool RouteMouse(QWidget* widget, QEvent::Type type, const QMouseEvent& event) {
  Form* form = FormOf(widget);
  if (form == nullptr) return false;
  QPointer<QWidget> guard(widget);
  // A press on another form activates it before the control's OnMouseDown is raised, except while
  // a modal form is open.
  if (type == QEvent::MouseButtonPress && form != activation::Active() && !activation::ModalOpen()) {
    activation::Activate(*form);
  }
  Control* control = ControlOf(widget);
  if (control == nullptr || guard.isNull()) return guard.isNull();
  if (!control->Handle().widget->isEnabled()) return false;  // the mouse does nothing to it
  // A list view's column headers raise their column click alone.
  if (OnListViewHeader(widget, *control) || OnScrollBar(widget, *control)) return false;
  // Positions are measured from the control's own widget, whichever child was hit, and given in
  // twips: where a pixel is 15 twips, 10 pixels become 150.
  const QPointF local = control->Handle().widget->mapFromGlobal(event.globalPosition());
  const float x = static_cast<float>(local.x() * TwipsPerPixelX());
  const float y = static_cast<float>(local.y() * TwipsPerPixelY());
  const std::int16_t shift = ShiftOf(event.modifiers());
  const std::int16_t button = ButtonOf(event.button());
  switch (type) {
    case QEvent::MouseButtonPress: {
      pressed_for_menu = nullptr;
      const int menus_before = menus_shown;
      if (control->OnMouseDown) control->OnMouseDown(button, shift, x, y);
      // A changed count means that the handler just called showed a menu. The press then stops
      // here, and the widget is remembered so that its release is swallowed too.
      if (menus_shown != menus_before) {
        pressed_for_menu = widget;
        return true;
      }
      // The first argument of MouseAction tells the kind: 0 for a press, 1 for a release, 2 for a
      // double click.
      if (!guard.isNull()) control->MouseAction(0, button, x, y);
      break;
    }
    case QEvent::MouseButtonRelease: {
      if (pressed_for_menu == widget) {
        pressed_for_menu = nullptr;
        return true;
      }
      // OnMouseUp is still raised for the release that ends a double click; only its MouseAction
      // is left out.
      const bool ends_double_click = double_clicked == widget;
      double_clicked = nullptr;
      if (control->OnMouseUp) control->OnMouseUp(button, shift, x, y);
      if (!guard.isNull() && !ends_double_click) control->MouseAction(1, button, x, y);
      break;
    }
    // Qt sends this in place of the second press, so a double click raises OnMouseDown once, for
    // its first press.
    case QEvent::MouseButtonDblClick:
      double_clicked = widget;
      control->MouseAction(2, button, x, y);
      break;
    case QEvent::MouseMove:
      if (control->OnMouseMove) control->OnMouseMove(ButtonsOf(event.buttons()), shift, x, y);
      break;
    default: break;
  }
  // While the widget exists the event goes on to it, so its own mouse handling still takes place.
  return guard.isNull();
}

}  // namespace

// Deliveries nest: each one keeps the event before it and puts it back when destroyed, so they
// must end in the reverse order of their start.
Delivery::Delivery(const QEvent* event) : previous_(in_flight) { in_flight = event; }
Delivery::~Delivery() { in_flight = previous_; }
bool Delivery::InFlight(const QEvent* event) { return event == in_flight; }

bool RouteEvent(QObject* receiver, QEvent* event) {
  if (injecting > 0 || !receiver->isWidgetType() || Delivery::InFlight(event)) return false;
  auto* widget = static_cast<QWidget*>(receiver);
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      Form* form = FormOf(widget);
      if (form == nullptr) return false;
      const auto& key_event = static_cast<const QKeyEvent&>(*event);
      Control* control = ControlOf(widget);
      return event->type() == QEvent::KeyPress ? RouteKeyPress(widget, *form, control, key_event)
                                               : RouteKeyRelease(widget, *form, control, key_event);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return RouteMouse(widget, event->type(), static_cast<const QMouseEvent&>(*event));
    default:
      return false;
  }
}

void RouteFocusChange(QWidget*, QWidget* now) {
  Control* next = ControlOf(now);
  // The last control stays recorded while the focus is elsewhere, so coming back to it raises
  // neither OnLostFocus nor OnGotFocus.
  if (next == nullptr || next == focused) return;  // the focus left for a box or dialog
  const Control* previous = focused;
  focused = next;
  if (previous != nullptr && previous->OnLostFocus) previous->OnLostFocus();
  // The OnLostFocus handler may have moved the focus on or destroyed the next control. In both
  // cases focused no longer equals next, and next is not touched.
  if (focused == next && next->OnGotFocus) next->OnGotFocus();
}

void NoteMenuShown() { ++menus_shown; }

void ForgetControl(const Control* control) {
  if (focused == control) focused = nullptr;
}

}  // namespace platform::ui::detail
