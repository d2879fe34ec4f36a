#pragma once
// The order of controls that lie over one another in their container.

#include "platform/ui/control.h"

#include <cstdint>

namespace platform::ui {

// The language's ZOrder: 0 puts the control in front of its siblings, 1 behind them.
void ZOrder(Control& control, std::int16_t position = 0);

}  // namespace platform::ui
