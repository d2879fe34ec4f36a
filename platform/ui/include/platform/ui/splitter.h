#pragma once
// A splitter along a control's right edge: the handle a person sees and drags there, and
// the width a tree needs for its texts.

#include "platform/ui/control.h"
#include "platform/ui/tree_view.h"

#include <cstdint>

namespace platform::ui {

// Shows (or hides) a splitter's handle along the inner right edge of the control, under the
// control's own mouse events, so that the control's handlers still do the dragging.
void SplitterHandle(Control& control, bool shown);

// The width in twips that the tree needs to show the texts of its shown rows whole, with its
// frame and room for a vertical scroll bar.
std::int32_t TextsWidth(TreeView& tree);

}  // namespace platform::ui
