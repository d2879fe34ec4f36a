#pragma once
// Click and double click of the left button, from the mouse actions of a control.

#include "platform/ui/control.h"

#include <functional>

namespace platform::ui::detail {

inline void RaiseClicks(int kind, std::int16_t button, const std::function<void()>& click,
                        const std::function<void()>& double_click) {
  if (button != vbLeftButton) return;
  if (kind == 1 && click) click();
  if (kind == 2 && double_click) double_click();
}

}  // namespace platform::ui::detail
