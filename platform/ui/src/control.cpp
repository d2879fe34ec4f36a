/*
 * Ties each control to its Qt widget: place, visibility, focus, cursor, and the way back from a
 * widget to its control or form. That way back is a pointer stored as a property of the widget,
 * written by the Mark functions and read by ControlOf and FormOf. Places in twips go through the
 * geometry kept in the handle, which works out the pixel rectangle to apply. The constructor moves
 * the widget into the container's client area, marks it and shows it.
 */
#include "platform/ui/control.h"

#include "event_router.h"
#include "pending_hides.h"
#include "picture_data.h"
#include "ui_errors.h"
#include "widget_handle.h"
#include "platform/ui/form.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QVariant>

namespace platform::ui {
namespace detail {
namespace {

constexpr char kControlProperty[] = "platform_ui_control";
constexpr char kFormProperty[] = "platform_ui_form";

}  // namespace

void MarkControlWidget(QWidget* widget, Control* control) {
  // A void pointer keeps no type, so the pointer is stored as a Control* and must be read back as
  // exactly that, not as a derived class.
  widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(control)));
}

void MarkFormWindow(QWidget* window, Form* form) {
  window->setProperty(kFormProperty, QVariant::fromValue(static_cast<void*>(form)));
}

Control* ControlOf(QWidget* widget) {
  // The widget under the mouse or with the focus may be an inner part, such as the viewport of a
  // scroll area; the nearest marked parent is its control.
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    const QVariant mark = w->property(kControlProperty);
    if (mark.isValid()) return static_cast<Control*>(mark.value<void*>());
    // The climb ends at a window, so a dialog never answers with a control of the window that owns
    // it.
    if (w->isWindow()) break;
  }
  return nullptr;
}

Form* FormOf(QWidget* widget) {
  if (widget == nullptr) return nullptr;
  // Only the top window carries the mark; a window without it, such as a message box, gives
  // nullptr.
  const QVariant mark = widget->window()->property(kFormProperty);
  return mark.isValid() ? static_cast<Form*>(mark.value<void*>()) : nullptr;
}

}  // namespace detail

namespace {

using detail::TwipsGeometry;

Qt::CursorShape ShapeOf(std::int16_t style) {
  switch (style) {
    case vbArrow: return Qt::ArrowCursor;
    case vbCrosshair: return Qt::CrossCursor;
    case vbIbeam: return Qt::IBeamCursor;
    case vbSizeNS: return Qt::SizeVerCursor;
    case vbSizeWE: return Qt::SizeHorCursor;
    case vbHourglass: return Qt::WaitCursor;
    case vbSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
  }
}

// Mouse moves without a button held reach the handlers too.
void TrackMouse(QWidget& widget) {
  widget.setMouseTracking(true);
  // A scroll area receives its mouse events on the viewport, which has a tracking flag of its own.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(&widget)) area->viewport()->setMouseTracking(true);
}

}  // namespace

Control::Control(Container& parent, std::string name, std::int16_t index,
                 std::unique_ptr<detail::WidgetHandle> handle)
    : Member(parent.ContainerForm(), std::move(name), index), parent_(parent), handle_(std::move(handle)) {
  // The handle must come with a widget in it, as it is used at once.
  QWidget& widget = *handle_->widget;
  widget.setParent(parent.ClientArea().widget);
  detail::MarkControlWidget(&widget, this);
  TrackMouse(widget);
  // setParent leaves a widget hidden. While the window is not yet shown, this only lets the widget
  // appear along with it.
  widget.show();
}

Control::~Control() {
  detail::ForgetControl(this);
  // Fetched before the handle goes. The handle's context ends the signal connections with it, so
  // deleting the widget afterwards cannot call into a control that is being destroyed.
  QWidget* widget = handle_->widget.data();
  handle_.reset();
  delete widget;
}

std::int32_t Control::Left() const { return handle_->geometry.Read(TwipsGeometry::kLeft, handle_->widget->geometry()); }
std::int32_t Control::Top() const { return handle_->geometry.Read(TwipsGeometry::kTop, handle_->widget->geometry()); }
std::int32_t Control::Width() const { return handle_->geometry.Read(TwipsGeometry::kWidth, handle_->widget->geometry()); }
std::int32_t Control::Height() const { return handle_->geometry.Read(TwipsGeometry::kHeight, handle_->widget->geometry()); }

void Control::Left(std::int32_t twips) {
  handle_->widget->setGeometry(handle_->geometry.Write(TwipsGeometry::kLeft, twips, handle_->widget->geometry()));
}
void Control::Top(std::int32_t twips) {
  handle_->widget->setGeometry(handle_->geometry.Write(TwipsGeometry::kTop, twips, handle_->widget->geometry()));
}
void Control::Width(std::int32_t twips) {
  handle_->widget->setGeometry(handle_->geometry.Write(TwipsGeometry::kWidth, twips, handle_->widget->geometry()));
}
void Control::Height(std::int32_t twips) {
  handle_->widget->setGeometry(handle_->geometry.Write(TwipsGeometry::kHeight, twips, handle_->widget->geometry()));
}

void Control::Move(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  // Each Write starts from the rectangle the one before it returned, so the widget is moved and
  // resized once, at the end.
  QRect rect = handle_->widget->geometry();
  rect = handle_->geometry.Write(TwipsGeometry::kLeft, left, rect);
  rect = handle_->geometry.Write(TwipsGeometry::kTop, top, rect);
  rect = handle_->geometry.Write(TwipsGeometry::kWidth, width, rect);
  rect = handle_->geometry.Write(TwipsGeometry::kHeight, height, rect);
  handle_->widget->setGeometry(rect);
}

bool Control::Visible() const { return !detail::Hidden(*handle_->widget); }
void Control::Visible(bool visible) {
  if (visible) {
    detail::Show(*handle_->widget);
  } else {
    detail::Hide(*handle_->widget);
  }
}

// This attribute tells whether the widget itself was disabled; isEnabled would also be false when
// only its container is.
bool Control::Enabled() const { return !handle_->widget->testAttribute(Qt::WA_ForceDisabled); }
void Control::Enabled(bool enabled) { handle_->widget->setEnabled(enabled); }

std::string Control::ToolTipText() const { return handle_->widget->toolTip().toStdString(); }
void Control::ToolTipText(const std::string& text) {
  handle_->widget->setToolTip(QString::fromStdString(text));
}

// Here isEnabled is the right test, since a disabled container keeps the focus from its controls
// too.
bool Control::CanTakeFocus() const { return detail::ShownNow(*handle_->widget) && handle_->widget->isEnabled(); }

void Control::SetFocus() {
  QWidget& widget = *handle_->widget;
  if (!CanTakeFocus()) detail::RaiseInvalidCall();
  widget.setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const {
  const QWidget* focus = QApplication::focusWidget();
  // Focus on an inner part counts as the control's own, but a container does not have the focus
  // when a control inside it has.
  return focus != nullptr && detail::ControlOf(const_cast<QWidget*>(focus)) == this;
}

void Control::MousePointer(std::int16_t style) {
  mouse_pointer_ = style;
  QWidget& widget = *handle_->widget;
  if (style == vbDefault) {
    widget.unsetCursor();
  } else if (style == vbCustom && !mouse_icon_.Empty()) {
    widget.setCursor(QCursor(mouse_icon_.Data()->pixmap));
  } else {
    // vbCustom without a picture also comes here, and gets the arrow.
    widget.setCursor(ShapeOf(style));
  }
}

void Control::MouseIcon(const Picture& picture) {
  mouse_icon_ = picture;
  // The picture and the style may be set in either order; with the custom style already chosen,
  // the cursor is rebuilt.
  if (mouse_pointer_ == vbCustom) MousePointer(vbCustom);
}

void Control::Refresh() {
  // repaint draws at once, so the hides still waiting are applied first.
  detail::ApplyPendingHides();
  handle_->widget->repaint();
}

void Control::MouseAction(int, std::int16_t, float, float) {}

}  // namespace platform::ui
