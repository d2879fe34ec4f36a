#include "platform/ui/tree_view.h"

#include "text.h"
#include "tree_widget.h"
#include "ui_errors.h"
#include "widget_handle.h"

#include <QVariant>

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace platform::ui {
namespace detail {

Node* NodeOf(const QTreeWidgetItem* item) {
  return item == nullptr ? nullptr : static_cast<Node*>(item->data(0, Qt::UserRole).value<void*>());
}

}  // namespace detail

namespace {

TreeWidget& TreeOf(const TreeView& view) { return detail::WidgetOf<TreeWidget>(view); }

// The item's siblings: the children of its parent, or the top-level items.
int SiblingCount(const QTreeWidgetItem& item) {
  return item.parent() != nullptr ? item.parent()->childCount() : item.treeWidget()->topLevelItemCount();
}
int SiblingIndex(const QTreeWidgetItem& item) {
  return item.parent() != nullptr ? item.parent()->indexOfChild(const_cast<QTreeWidgetItem*>(&item))
                                  : item.treeWidget()->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(&item));
}
Node* Sibling(const QTreeWidgetItem& item, int index) {
  if (index < 0 || index >= SiblingCount(item)) return nullptr;
  return detail::NodeOf(item.parent() != nullptr ? item.parent()->child(index)
                                                 : item.treeWidget()->topLevelItem(index));
}

}  // namespace

Node::Node(TreeView& tree, std::string key, std::unique_ptr<detail::NodeItem> item)
    : tree_(tree), key_(std::move(key)), item_(std::move(item)) {
  item_->item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(this)));
}

Node::~Node() = default;

std::string Node::Text() const { return detail::FromQt(item_->item->text(0)); }
void Node::Text(const std::string& text) { item_->item->setText(0, detail::ToQt(text)); }

void Node::Image(std::int16_t image) {
  image_ = image;
  tree_.ShowImage(*this);
}

std::int32_t Node::Index() const { return tree_.Nodes().IndexOf(this); }

Node* Node::Parent() const { return detail::NodeOf(item_->item->parent()); }
Node* Node::Child() const { return item_->item->childCount() > 0 ? detail::NodeOf(item_->item->child(0)) : nullptr; }
Node* Node::Next() const { return Sibling(*item_->item, SiblingIndex(*item_->item) + 1); }
Node* Node::Previous() const { return Sibling(*item_->item, SiblingIndex(*item_->item) - 1); }
Node* Node::FirstSibling() const { return Sibling(*item_->item, 0); }
Node* Node::LastSibling() const { return Sibling(*item_->item, SiblingCount(*item_->item) - 1); }
std::int32_t Node::Children() const { return item_->item->childCount(); }

Node* Node::Root() const {
  const QTreeWidgetItem* item = item_->item;
  while (item->parent() != nullptr) item = item->parent();
  return detail::NodeOf(item);
}

void Node::Expanded(bool expanded) {
  if (expanded_ == expanded) return;
  expanded_ = expanded;
  {
    const TreeView::QuietScope quiet(tree_);
    item_->item->setExpanded(expanded);
  }
  if (expanded && tree_.OnExpand) tree_.OnExpand(*this);
  if (!expanded && tree_.OnCollapse) tree_.OnCollapse(*this);
}

bool Node::Selected() const { return item_->item->isSelected(); }

void Node::Selected(bool selected) {
  const TreeView::QuietScope quiet(tree_);
  if (selected) {
    TreeOf(tree_).setCurrentItem(item_->item);
  } else {
    item_->item->setSelected(false);
  }
}

void Node::EnsureVisible() {
  std::vector<Node*> parents;
  for (Node* parent = Parent(); parent != nullptr; parent = parent->Parent()) parents.push_back(parent);
  for (auto it = parents.rbegin(); it != parents.rend(); ++it) (*it)->Expanded(true);
  TreeOf(tree_).scrollToItem(item_->item);
}

void TreeView::Attach(Node& node, Node* relative, std::int16_t relationship) {
  const QuietScope quiet(*this);
  TreeWidget& tree = TreeOf(*this);
  QTreeWidgetItem* item = node.Item().item;
  if (relative == nullptr) {
    if (relationship == tvwFirst) {
      tree.insertTopLevelItem(0, item);
    } else {
      tree.addTopLevelItem(item);
    }
    return;
  }
  QTreeWidgetItem* other = relative->Item().item;
  if (relationship == tvwChild) {
    other->addChild(item);
    if (relative->Expanded()) other->setExpanded(true);
    return;
  }
  int at = 0;
  switch (relationship) {
    case tvwFirst: at = 0; break;
    case tvwLast: at = SiblingCount(*other); break;
    case tvwNext: at = SiblingIndex(*other) + 1; break;
    case tvwPrevious: at = SiblingIndex(*other); break;
    default: delete item; detail::RaiseInvalidCall();
  }
  if (other->parent() != nullptr) {
    other->parent()->insertChild(at, item);
  } else {
    tree.insertTopLevelItem(at, item);
  }
}

NodeCollection::~NodeCollection() = default;

Node& NodeCollection::Add(const std::string& key, const std::string& text, std::int16_t image) {
  return Add(nullptr, tvwLast, key, text, image);
}

Node& NodeCollection::Add(const std::string& relative_key, std::int16_t relationship, const std::string& key,
                          const std::string& text, std::int16_t image) {
  return Add(&(*this)(relative_key), relationship, key, text, image);
}

Node& NodeCollection::Add(Node* relative, std::int16_t relationship, const std::string& key,
                          const std::string& text, std::int16_t image) {
  if (!key.empty() && by_key_.count(key) != 0) detail::RaiseKeyNotUnique();
  auto* item = new QTreeWidgetItem(QStringList(detail::ToQt(text)));
  auto node = std::make_unique<Node>(tree_, key, std::make_unique<detail::NodeItem>(detail::NodeItem{item}));
  tree_.Attach(*node, relative, relationship);
  node->image_ = image;
  tree_.ShowImage(*node);
  Node& added = *node;
  nodes_.push_back(std::move(node));
  if (!key.empty()) by_key_.emplace(key, &added);
  return added;
}

void NodeCollection::Remove(std::int32_t index) { Remove((*this)(index)); }
void NodeCollection::Remove(const std::string& key) { Remove((*this)(key)); }

void NodeCollection::Remove(Node& node) {
  std::unordered_set<const Node*> gone;
  const std::function<void(const QTreeWidgetItem*)> collect = [&](const QTreeWidgetItem* item) {
    gone.insert(detail::NodeOf(item));
    for (int i = 0; i < item->childCount(); ++i) collect(item->child(i));
  };
  collect(node.Item().item);
  {
    const TreeView::QuietScope quiet(tree_);
    delete node.Item().item;
  }
  for (const Node* removed : gone) {
    if (!removed->Key().empty()) by_key_.erase(removed->Key());
  }
  nodes_.erase(std::remove_if(nodes_.begin(), nodes_.end(),
                              [&](const auto& candidate) { return gone.count(candidate.get()) != 0; }),
               nodes_.end());
}

void NodeCollection::Clear() {
  {
    const TreeView::QuietScope quiet(tree_);
    TreeOf(tree_).clear();
  }
  by_key_.clear();
  nodes_.clear();
}

Node& NodeCollection::operator()(std::int32_t index) const {
  if (index < 1 || index > Count()) detail::RaiseIndexOutOfBounds();
  return *nodes_[static_cast<std::size_t>(index - 1)];
}

Node& NodeCollection::operator()(const std::string& key) const {
  const auto found = by_key_.find(key);
  if (found == by_key_.end()) detail::RaiseElementNotFound();
  return *found->second;
}

std::int32_t NodeCollection::IndexOf(const Node* node) const {
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    if (nodes_[i].get() == node) return static_cast<std::int32_t>(i + 1);
  }
  return 0;
}

}  // namespace platform::ui
