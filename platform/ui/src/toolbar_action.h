#pragma once
// The Qt action behind a toolbar button.

#include "platform/ui/toolbar.h"

#include <QAction>

namespace platform::ui::detail {

struct ButtonAction {
  QAction* action;
};

}  // namespace platform::ui::detail
