#pragma once
// The Qt widget behind a control or a form's inner area, and the twips the program last
// gave it, so that a size set in twips reads back exactly while the widget keeps it.

#include "geometry.h"
#include "platform/ui/control.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace platform::ui::detail {

struct WidgetHandle {
  explicit WidgetHandle(QWidget* w) : widget(w) {}
  QPointer<QWidget> widget;
  TwipsGeometry geometry;
  // The context of the kind's signal connections: it goes before the widget, so that
  // nothing reaches a control that is being destroyed.
  QObject context;
};

inline std::unique_ptr<WidgetHandle> Adopt(QWidget* widget) {
  return std::make_unique<WidgetHandle>(widget);
}

// The widget of a control, as the kind that made it.
template <class W>
W& WidgetOf(const Control& control) {
  return *static_cast<W*>(control.Handle().widget.data());
}

// The control a widget belongs to (the widget itself or one of its parents), nullptr
// when none.
Control* ControlOf(QWidget* widget);
// The form whose window holds the widget, nullptr when none.
Form* FormOf(QWidget* widget);
void MarkControlWidget(QWidget* widget, Control* control);
void MarkFormWindow(QWidget* window, Form* form);

}  // namespace platform::ui::detail
