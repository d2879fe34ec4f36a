#pragma once
// The check every window test runs on the shown window: the layout check at the window's
// size, at 1024 x 768 pixels and, for a window with a minimum size, at that minimum, each
// problem a test failure, and the window's picture kept as build/<preset>/artefacts/<name>.png
// (and <name>_1024x768.png, <name>_minimum.png); and the click of a person on a control where
// it is seen.

#include "platform/ui/form.h"
#include "platform/ui/layout_check.h"

#include <string>
#include <vector>

namespace test_support {

// The window must be shown. Its size is put back afterwards.
void CheckWindow(platform::ui::Form& form, const std::string& name, const platform::ui::layout::Rules& rules = {});

// A click on the control as the person sees it through its window (near its left edge,
// half-way down): the test fails when the window shows another control there.
void ClickSeen(platform::ui::Control& control);

// What lies at a point of the shown window (twips in its inner area): the control drawn
// there and the containers it lies in, innermost first, each by name with its index when it
// is a member of an array ("vaSpread2(0)", "DETAIL(1)", "fond(0)"); empty when none.
std::vector<std::string> WhatLiesAt(platform::ui::Form& form, float x, float y);
// The same at the middle of a region of the window given by a control's place.
std::vector<std::string> WhatLiesOver(platform::ui::Control& region);

// A status bar spans the foot of the window's inner area, a line of text high.
void ExpectAlongTheFoot(platform::ui::Form& form, const platform::ui::Control& bar);

}  // namespace test_support
