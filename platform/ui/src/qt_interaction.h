#pragma once
// The interaction service of the program: real Qt dialogs.

#include "platform/app/interaction.h"

#include <memory>

namespace platform::ui::detail {

std::shared_ptr<app::Interaction> MakeQtInteraction();

}  // namespace platform::ui::detail
