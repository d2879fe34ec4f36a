#pragma once
// A tree view as one indented outline, so that a test compares a whole tree with one
// literal: each node on its line as "key | text | tag", two spaces more per level, "+"
// before an expanded node's key.

#include "platform/ui/tree_view.h"

#include <string>

namespace test_support {

std::string Outline(const platform::ui::TreeView& tree);

}  // namespace test_support
