#pragma once
// The check every window test runs on the shown window: the layout check at the window's
// size and at 1024 x 768 pixels, each problem a test failure, and the window's picture kept
// as build/<preset>/artefacts/<name>.png (and <name>_1024x768.png).

#include "platform/ui/form.h"
#include "platform/ui/layout_check.h"

#include <string>

namespace test_support {

// The window must be shown. Its size is put back afterwards.
void CheckWindow(platform::ui::Form& form, const std::string& name, const platform::ui::layout::Rules& rules = {});

}  // namespace test_support
