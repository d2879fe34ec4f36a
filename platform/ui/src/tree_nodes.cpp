#include "platform/ui/tree_view.h"

#include "node_store.h"
#include "tree_widget.h"
#include "ui_errors.h"
#include "widget_handle.h"

#include <QItemSelectionModel>


namespace platform::ui {
namespace detail {

QModelIndex ShownIndex(const Node& node) {
  TreeModel& model = node.Tree().Model();
  model.Publish();
  return model.IndexOf(node);
}

}  // namespace detail

namespace {

TreeWidget& TreeOf(const TreeView& view) { return detail::WidgetOf<TreeWidget>(view); }

}  // namespace

Node::Node(TreeView& tree, std::string key, std::string text, std::int16_t image)
    : tree_(tree), key_(std::move(key)), text_(std::move(text)), image_(image) {}

Node::~Node() = default;

std::int32_t Node::Index() const { return tree_.Nodes().nodes_->IndexOf(*this); }

const detail::Siblings& Node::Brothers() const { return parent_ != nullptr ? parent_->children_ : tree_.Nodes().top_; }

const std::string& Node::Text() const {
  if (texts_ != nullptr) {
    text_ = texts_->Text(text_item_);
    texts_.reset();
  }
  return text_;
}

void Node::Text(const std::string& text) {
  text_ = text;
  texts_.reset();
  tree_.Model().TextChanged(*this);
}

void Node::Text(std::shared_ptr<const DeferredTexts> texts, std::int32_t item) {
  text_.clear();
  texts_ = std::move(texts);
  text_item_ = item;
  tree_.Model().TextChanged(*this);
}

void Node::Image(std::int16_t image) {
  image_ = image;
  tree_.Model().ImageChanged(*this);
}

Node* Node::Child() const { return children_.nodes.empty() ? nullptr : children_.nodes.front(); }

Node* Node::Next() const {
  const auto& brothers = Brothers().nodes;
  return static_cast<std::size_t>(row_ + 1) < brothers.size() ? brothers[static_cast<std::size_t>(row_ + 1)] : nullptr;
}

Node* Node::Previous() const { return row_ > 0 ? Brothers().nodes[static_cast<std::size_t>(row_ - 1)] : nullptr; }
Node* Node::FirstSibling() const { return Brothers().nodes.front(); }
Node* Node::LastSibling() const { return Brothers().nodes.back(); }

Node* Node::Root() const {
  const Node* node = this;
  while (node->parent_ != nullptr) node = node->parent_;
  return const_cast<Node*>(node);
}

void Node::Expanded(bool expanded) {
  if (expanded_ == expanded) return;
  expanded_ = expanded;
  tree_.Model().ShowExpanded(*this);
  if (expanded && tree_.OnExpand) tree_.OnExpand(*this);
  if (!expanded && tree_.OnCollapse) tree_.OnCollapse(*this);
}

bool Node::Selected() const {
  return TreeOf(tree_).selectionModel()->isSelected(detail::ShownIndex(*this));
}

void Node::Selected(bool selected) {
  const QModelIndex at = detail::ShownIndex(*this);
  const TreeView::QuietScope quiet(tree_);
  if (selected) {
    TreeOf(tree_).setCurrentIndex(at);
  } else {
    TreeOf(tree_).selectionModel()->select(at, QItemSelectionModel::Deselect);
  }
}

void Node::EnsureVisible() {
  std::vector<Node*> parents;
  for (Node* parent = Parent(); parent != nullptr; parent = parent->Parent()) parents.push_back(parent);
  for (auto it = parents.rbegin(); it != parents.rend(); ++it) (*it)->Expanded(true);
  TreeOf(tree_).scrollTo(detail::ShownIndex(*this));
}

NodeCollection::NodeCollection(TreeView& tree) : tree_(tree), nodes_(std::make_unique<detail::NodeStore>()) {}

NodeCollection::~NodeCollection() = default;

std::int32_t NodeCollection::Count() const { return nodes_->Count(); }

Node& NodeCollection::Add(const std::string& key, const std::string& text, std::int16_t image) {
  return Add(nullptr, tvwLast, key, text, image);
}

Node& NodeCollection::Add(const std::string& relative_key, std::int16_t relationship, const std::string& key,
                          const std::string& text, std::int16_t image) {
  return Add(&(*this)(relative_key), relationship, key, text, image);
}

Node& NodeCollection::Add(Node* relative, std::int16_t relationship, const std::string& key,
                          const std::string& text, std::int16_t image) {
  if (relative != nullptr && (relationship < tvwFirst || relationship > tvwChild)) detail::RaiseInvalidCall();
  const std::size_t hash = detail::KeyIndex<Node>::Hash(key);
  // The node is made while the key's place in the index comes into the cache.
  if (!key.empty()) by_key_.Prefetch(hash);
  Node& added = nodes_->Make(tree_, key, text, image);
  if (!key.empty()) {
    if (by_key_.Find(key, hash) != nullptr) {
      nodes_->Destroy(added);
      detail::RaiseKeyNotUnique();
    }
    by_key_.Insert(&added, hash);
  }
  Place(added, relative, relationship);
  return added;
}

void NodeCollection::Place(Node& node, Node* relative, std::int16_t relationship) {
  Node* parent = nullptr;
  detail::Siblings* siblings = &top_;
  std::size_t at = top_.nodes.size();
  if (relative == nullptr) {
    if (relationship == tvwFirst) at = 0;
  } else if (relationship == tvwChild) {
    parent = relative;
    siblings = &relative->children_;
    at = siblings->nodes.size();
  } else {
    parent = relative->parent_;
    siblings = parent != nullptr ? &parent->children_ : &top_;
    const auto row = static_cast<std::size_t>(relative->row_);
    switch (relationship) {
      case tvwFirst: at = 0; break;
      case tvwNext: at = row + 1; break;
      case tvwPrevious: at = row; break;
      default: at = siblings->nodes.size(); break;
    }
  }
  node.parent_ = parent;
  if (at == siblings->nodes.size()) {
    node.row_ = static_cast<int>(at);
    siblings->nodes.push_back(&node);
    tree_.Model().Appended(node);
    return;
  }
  TreeModel& model = tree_.Model();
  model.BeginInsert(parent, static_cast<int>(at));
  siblings->nodes.insert(siblings->nodes.begin() + static_cast<std::ptrdiff_t>(at), &node);
  for (std::size_t i = at; i < siblings->nodes.size(); ++i) siblings->nodes[i]->row_ = static_cast<int>(i);
  ++siblings->shown;
  model.EndInsert();
}

void NodeCollection::Remove(std::int32_t index) { Remove((*this)(index)); }
void NodeCollection::Remove(const std::string& key) { Remove((*this)(key)); }

void NodeCollection::Remove(Node& node) {
  TreeModel& model = tree_.Model();
  {
    const TreeView::QuietScope quiet(tree_);
    model.BeginRemove(node);
    detail::Siblings& siblings = node.parent_ != nullptr ? node.parent_->children_ : top_;
    const auto row = static_cast<std::size_t>(node.row_);
    siblings.nodes.erase(siblings.nodes.begin() + static_cast<std::ptrdiff_t>(row));
    for (std::size_t i = row; i < siblings.nodes.size(); ++i) siblings.nodes[i]->row_ = static_cast<int>(i);
    --siblings.shown;
    model.EndRemove();
  }
  // The subtree goes children first; none of it is reached from the tree any more.
  std::vector<Node*> pending{&node};
  while (!pending.empty()) {
    Node* removed = pending.back();
    if (!removed->children_.nodes.empty()) {
      pending.insert(pending.end(), removed->children_.nodes.begin(), removed->children_.nodes.end());
      removed->children_.nodes.clear();
      continue;
    }
    pending.pop_back();
    if (!removed->Key().empty()) by_key_.Erase(removed->Key());
    nodes_->Destroy(*removed);
  }
}

void NodeCollection::Clear() {
  TreeModel& model = tree_.Model();
  const TreeView::QuietScope quiet(tree_);
  model.BeginClear();
  by_key_.Clear();
  top_ = {};
  nodes_->Clear();
  model.EndClear();
}

Node& NodeCollection::operator()(std::int32_t index) const {
  if (index < 1 || index > Count()) detail::RaiseIndexOutOfBounds();
  return nodes_->At(index);
}

Node& NodeCollection::operator()(const std::string& key) const {
  Node* found = by_key_.Find(key);
  if (found == nullptr) detail::RaiseElementNotFound();
  return *found;
}

std::int32_t NodeCollection::IndexOf(const Node* node) const { return nodes_->Find(node); }

}  // namespace platform::ui
