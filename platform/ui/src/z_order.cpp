/*
 * Position 0 raises a control's widget above its siblings; any other value lowers it beneath them.
 */
#include "platform/ui/z_order.h"

#include "widget_handle.h"

namespace platform::ui {

void ZOrder(Control& control, std::int16_t position) {
  QWidget& widget = *control.Handle().widget;
  if (position == 0) {
    widget.raise();
  } else {
    widget.lower();
  }
}

}  // namespace platform::ui
