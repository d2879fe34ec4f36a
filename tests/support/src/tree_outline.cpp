/*
 * Writes a tree view as text, one line a node with parents before their children, so that a test
 * can compare a whole tree with one string.
 */
#include "test_support/tree_outline.h"

namespace test_support {
namespace {

void Write(const platform::ui::Node& node, int depth, std::string& text) {
  // An expanded node at depth 1 with key k, text T and tag g gives "  +k | T | g".
  text += std::string(static_cast<std::size_t>(depth) * 2, ' ') + (node.Expanded() ? "+" : "") + node.Key() + " | " +
          node.Text() + " | " + node.Tag() + "\n";
  for (const platform::ui::Node* child = node.Child(); child != nullptr; child = child->Next()) {
    Write(*child, depth + 1, text);
  }
}

}  // namespace

std::string Outline(const platform::ui::TreeView& tree) {
  std::string text;
  const auto& nodes = tree.Nodes();
  for (std::int32_t i = 1; i <= nodes.Count(); ++i) {
    // The collection counts from 1 and also holds nodes that have a parent; starting from those
    // too would write them twice.
    if (nodes(i).Parent() == nullptr) Write(nodes(i), 0, text);
  }
  return text;
}

}  // namespace test_support
