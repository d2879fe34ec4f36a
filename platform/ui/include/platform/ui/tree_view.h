#pragma once
// Tree view. Nodes are numbered from 1 in order of creation (removing a node renumbers
// the later ones) and found by key; a node keeps the key, text, tag and image it was
// given, and the children of a node stay in the order they were added.
//
// Setting a node's Expanded raises OnExpand (or OnCollapse) before the setter returns;
// EnsureVisible expands the node's parents the same way. Selecting from code raises no
// event. A right click does not move the selection. A selection that the user moves without
// a click (a key, a typed letter, a folded parent) raises OnSelectionMove; a click raises
// OnClick instead.
//
// The nodes are plain objects of ours, shown through an item model: nodes appended in a
// row reach the view together, at the next event-loop turn or the next call that needs
// the view, so that a fill of many nodes raises no signal per node. Children given as one
// list (NodeList) are rows that the view paints from the list: the node of a row is made
// only when code asks for it (by index, by key, by tag, or from a node next to it), and it
// then stays.

#include "platform/ui/control.h"
#include "platform/ui/deferred_texts.h"
#include "platform/ui/key_index.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

class ImageList;
class TreeView;

class Node;
class TreeModel;

// Children given in one go: item i of the list is a row of the parent, with its key, text
// and tag. No two items share a key or a tag, and every key begins with Prefix().
class NodeList {
 public:
  virtual ~NodeList() = default;
  virtual std::int32_t Count() const = 0;
  virtual const std::string& Prefix() const = 0;
  virtual std::string Key(std::int32_t item) const = 0;
  virtual std::string Text(std::int32_t item) const = 0;
  virtual std::string Tag(std::int32_t item) const = 0;
  // The item of that key, or of that tag; -1 when none.
  virtual std::int32_t FindKey(std::string_view key) const = 0;
  virtual std::int32_t FindTag(std::string_view tag) const = 0;
};

// The one child that every item of a list has: its key is the item's key and `suffix`.
struct NodeListChild {
  std::string suffix;
  std::string text;
  std::string tag;
};

namespace detail {
class NodeStore;
struct ListRun;

// A row among a node's children: its node, or the member of a list whose node is not made.
struct Row {
  Node* node = nullptr;
  ListRun* run = nullptr;
  std::int32_t member = 0;
};

// Children of a node (or the top-level nodes) in order; the first `shown` are known to
// the view.
struct Siblings {
  std::vector<Row> nodes;
  int shown = 0;
  bool queued = false;
  Node* owner = nullptr;  // nullptr: the top level
};
}  // namespace detail

enum TreeRelationship : std::int16_t {
  tvwFirst = 0,
  tvwLast = 1,
  tvwNext = 2,
  tvwPrevious = 3,
  tvwChild = 4,
};

class Node {
 public:
  Node(TreeView& tree, std::string key, std::string text, std::int16_t image);
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& Key() const { return key_; }
  const std::string& Text() const;
  void Text(const std::string& text);
  // The text becomes item `item` of the source, made when first needed.
  void Text(std::shared_ptr<const DeferredTexts> texts, std::int32_t item);
  const std::string& Tag() const { return tag_; }
  void Tag(const std::string& tag) { tag_ = tag; }
  std::int16_t Image() const { return image_; }
  void Image(std::int16_t image);
  std::int32_t Index() const;

  // nullptr where there is none.
  Node* Parent() const { return parent_; }
  Node* Child() const;
  Node* Next() const;
  Node* Previous() const;
  Node* FirstSibling() const;
  Node* LastSibling() const;
  Node* Root() const;
  std::int32_t Children() const { return static_cast<std::int32_t>(children_.nodes.size()); }

  bool Expanded() const { return expanded_; }
  void Expanded(bool expanded);
  bool Selected() const;
  void Selected(bool selected);
  // The children's sorted flag; children keep their order whatever it says.
  bool Sorted() const { return sorted_; }
  void Sorted(bool sorted) { sorted_ = sorted; }
  // Expands the parents and scrolls the node into view.
  void EnsureVisible();

  TreeView& Tree() const { return tree_; }

 private:
  friend class TreeView;
  friend class NodeCollection;
  friend class TreeModel;
  friend class detail::NodeStore;
  detail::Siblings& Brothers() const;
  TreeView& tree_;
  std::string key_;
  mutable std::string text_;
  mutable std::shared_ptr<const DeferredTexts> texts_;  // until the text is made
  std::int32_t text_item_ = 0;
  std::string tag_;
  std::int16_t image_ = 0;
  bool expanded_ = false;
  bool sorted_ = false;
  Node* parent_ = nullptr;
  int row_ = 0;     // place among its siblings
  int slot_ = 0;    // place in the store's order of creation
  detail::ListRun* run_ = nullptr;  // the list the node was made from, if any
  std::int32_t member_ = -1;        // its place in that list
  mutable detail::Siblings children_;
};

class NodeCollection {
 public:
  explicit NodeCollection(TreeView& tree);
  ~NodeCollection();

  // A top-level node, added last.
  Node& Add(const std::string& key, const std::string& text, std::int16_t image = 0);
  // A node placed by `relationship` to `relative` (top level, last, when relative is
  // nullptr). Error 35602 for a key already used; an empty key is no key.
  Node& Add(Node* relative, std::int16_t relationship, const std::string& key,
            const std::string& text, std::int16_t image = 0);
  Node& Add(const std::string& relative_key, std::int16_t relationship, const std::string& key,
            const std::string& text, std::int16_t image = 0);
  // The items of `list` as the last children of `parent`, each with `image` and, when
  // `child` is given, a child of its own without image. Error 35602, and nothing added,
  // when a key of the list is already used.
  void Add(Node& parent, std::shared_ptr<const NodeList> list, std::int16_t image,
           const std::optional<NodeListChild>& child);

  // Removes the node and its children.
  void Remove(std::int32_t index);
  void Remove(const std::string& key);
  void Clear();
  std::int32_t Count() const;
  // Error 35600 outside 1 .. Count, 35601 for an unknown key.
  Node& operator()(std::int32_t index) const;
  Node& operator()(const std::string& key) const;
  // The node of that key, nullptr when there is none.
  Node* Find(const std::string& key) const;
  // The nodes whose tag is `tag`, in index order.
  std::vector<Node*> Tagged(const std::string& tag) const;
  // The nodes made so far, in index order: those of a list that no code has asked for are
  // not among them.
  std::vector<Node*> Made() const;

  // For the layer's own sources: the node's index, 0 when it is not (or no longer) here.
  std::int32_t IndexOf(const Node* node) const;
  // The node of a row, made when it was not.
  Node& NodeOf(detail::Siblings& siblings, int row) const;

 private:
  friend class TreeModel;
  friend class Node;
  void Remove(Node& node);
  void Place(Node& node, Node* relative, std::int16_t relationship);
  void Renumber(detail::Siblings& siblings, std::size_t from);
  bool Used(const std::string& key, std::size_t hash) const;
  Node& Member(detail::ListRun& run, std::int32_t member, int row) const;

  TreeView& tree_;
  std::unique_ptr<detail::NodeStore> nodes_;
  mutable detail::KeyIndex<Node> by_key_;  // the nodes made, by their own keys
  detail::Siblings top_;
};

class TreeView : public Control {
 public:
  TreeView(Container& parent, std::string name, std::int16_t index = -1);
  ~TreeView() override;

  NodeCollection& Nodes() { return nodes_; }
  const NodeCollection& Nodes() const { return nodes_; }
  // The selected node, nullptr when none is.
  Node* SelectedItem() const;
  void SelectedItem(Node* node);

  // The pictures of the nodes' Image numbers; nullptr for none.
  void ImageList(ui::ImageList* images);
  ui::ImageList* ImageList() const { return images_; }

  // Edits the selected node's text in place (through the interaction service). A
  // confirmed edit raises OnAfterLabelEdit with the new text; unless the handler cancels,
  // the node takes the (possibly changed) text. An abandoned edit raises nothing.
  void StartLabelEdit();

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void(Node& node)> OnNodeClick;
  std::function<void()> OnSelectionMove;
  std::function<void(Node& node)> OnExpand;
  std::function<void(Node& node)> OnCollapse;
  std::function<void(std::int16_t& cancel, std::string& new_text)> OnAfterLabelEdit;

  // For the layer's own sources.
  void MouseAction(int kind, std::int16_t button, float x, float y) override;
  TreeModel& Model() const { return *model_; }
  void UserExpanded(Node& node, bool expanded);
  bool Quiet() const { return quiet_ > 0; }
  struct QuietScope {
    explicit QuietScope(TreeView& tree) : tree_(tree) { ++tree_.quiet_; }
    ~QuietScope() { --tree_.quiet_; }
    TreeView& tree_;
  };

 private:
  TreeModel* model_ = nullptr;  // owned by the widget
  NodeCollection nodes_{*this};
  ui::ImageList* images_ = nullptr;
  int images_token_ = 0;
  int quiet_ = 0;
};

}  // namespace platform::ui
