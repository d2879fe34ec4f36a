#pragma once
// The tree of a window as the operation fuzzing compares it with a tree filled afresh.

#include "platform/ui/tree_view.h"

#include <cstdint>
#include <string>

namespace operations_fuzz {

// The tree's outline as "text | tag" lines, the children of each node sorted: a node that an
// operation adds as the last child of its family is where a fresh filling puts it in record
// order, and its key and expansion are the window's own. A detail line's node shows its tag
// alone.
std::string CanonicalOutline(const platform::ui::TreeView& tree);

// Expands every node that still holds its placeholder, through the tree's expand handler, as
// a person unfolding the whole tree would.
void ExpandAll(platform::ui::TreeView& tree);

// Every node of the detail line `code`, as the record sheet takes them out after deleting it.
void RemoveLineNodes(platform::ui::TreeView& tree, std::int16_t code);

}  // namespace operations_fuzz
