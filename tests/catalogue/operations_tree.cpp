#include "operations_tree.h"

#include "test_support/tree_outline.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace operations_fuzz {

namespace {

struct Line {
  std::string text;
  std::vector<Line> children;
};

// The lines below `depth` from `next` on, as nodes.
std::vector<Line> Parse(const std::vector<std::string>& lines, std::size_t& next, std::size_t depth) {
  std::vector<Line> nodes;
  while (next < lines.size()) {
    const std::string& line = lines[next];
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent < depth * 2) break;
    // "key | text | tag" without the key: a user family's number is the first free one where
    // it was made, and a tree filled afresh numbers the families in file order. A detail
    // line's node keeps only its tag: the copy a new line gets under the element's other
    // node is titled apart.
    const std::size_t bar = line.find(" | ", indent);
    const std::string key = line.substr(indent, bar - indent);
    std::string text = bar == std::string::npos ? line.substr(indent) : line.substr(bar + 3);
    if (key.find('T') != std::string::npos) text = text.substr(text.rfind(" | ") + 3);
    ++next;
    nodes.push_back({text, Parse(lines, next, depth + 1)});
  }
  std::sort(nodes.begin(), nodes.end(), [](const Line& a, const Line& b) { return a.text < b.text; });
  return nodes;
}

void Write(const std::vector<Line>& nodes, std::size_t depth, std::string& out) {
  for (const Line& node : nodes) {
    out += std::string(depth * 2, ' ') + node.text + "\n";
    Write(node.children, depth + 1, out);
  }
}

}  // namespace

std::string CanonicalOutline(const platform::ui::TreeView& tree) {
  std::vector<std::string> lines;
  std::stringstream outline(test_support::Outline(tree));
  for (std::string line; std::getline(outline, line);) lines.push_back(line);
  std::size_t next = 0;
  std::string out;
  Write(Parse(lines, next, 0), 0, out);
  return out;
}

void ExpandAll(platform::ui::TreeView& tree) {
  auto& nodes = tree.Nodes();
  for (std::int32_t i = 1; i <= nodes.Count(); ++i) {
    platform::ui::Node& node = nodes(i);
    if (node.Child() != nullptr && node.Child()->Tag() == "##...##") node.Expanded(true);
  }
}

void RemoveLineNodes(platform::ui::TreeView& tree, std::int16_t code) {
  auto& nodes = tree.Nodes();
  for (std::int32_t i = nodes.Count(); i >= 1; --i) {
    if (i > nodes.Count()) continue;
    const platform::ui::Node& node = nodes(i);
    if (node.Tag() == std::to_string(code) && node.Key().find('T') != std::string::npos) nodes.Remove(i);
  }
}

}  // namespace operations_fuzz
