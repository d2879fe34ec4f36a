/*
 * Keeps the nodes of a tree and their order, and finds them by index, key or tag. A row is either
 * backed by a Node or names a member of a list run, whose Node is made by Member when something
 * asks for it. Made nodes with a key are in by_key_, unmade members are found through the node
 * store, so lookups and checks for duplicate keys consult both. Structural changes keep row_, the
 * siblings' rows and the model's shown counts in step, and are announced through the tree's
 * TreeModel.
 */
#include "platform/ui/tree_view.h"

#include "node_store.h"
#include "tree_widget.h"
#include "ui_errors.h"
#include "widget_handle.h"

#include <QItemSelectionModel>


namespace platform::ui {
namespace detail {

// Publishes first, because an index is of use to the view only for rows it has been told about.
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
    : tree_(tree), key_(std::move(key)), text_(std::move(text)), image_(image) {
  // The model climbs from a row to its parent through this pointer.
  children_.owner = this;
}

Node::~Node() = default;

std::int32_t Node::Index() const { return tree_.Nodes().nodes_->IndexOf(*this); }

detail::Siblings& Node::Brothers() const { return parent_ != nullptr ? parent_->children_ : tree_.Nodes().top_; }

// A deferred text is fetched at the first reading and kept, and its source is then released, so
// later readings return the stored string.
const std::string& Node::Text() const {
  if (texts_ != nullptr) {
    text_ = texts_->Text(text_item_);
    texts_.reset();
  }
  return text_;
}

void Node::Text(const std::string& text) {
  text_ = text;
  // Drops a deferred source, which would otherwise overwrite the new text at the next reading.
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

// The first child may be a list member without a node, which is made here; the sibling methods
// below do the same for the rows they return.
Node* Node::Child() const { return children_.nodes.empty() ? nullptr : &tree_.Nodes().NodeOf(children_, 0); }

Node* Node::Next() const {
  detail::Siblings& brothers = Brothers();
  return static_cast<std::size_t>(row_ + 1) < brothers.nodes.size() ? &tree_.Nodes().NodeOf(brothers, row_ + 1) : nullptr;
}

Node* Node::Previous() const { return row_ > 0 ? &tree_.Nodes().NodeOf(Brothers(), row_ - 1) : nullptr; }
Node* Node::FirstSibling() const { return &tree_.Nodes().NodeOf(Brothers(), 0); }
Node* Node::LastSibling() const {
  detail::Siblings& brothers = Brothers();
  return &tree_.Nodes().NodeOf(brothers, static_cast<int>(brothers.nodes.size()) - 1);
}

Node* Node::Root() const {
  const Node* node = this;
  while (node->parent_ != nullptr) node = node->parent_;
  return const_cast<Node*>(node);
}

void Node::Expanded(bool expanded) {
  // Setting the present state again raises no event, so a handler may repeat the assignment
  // without calling itself.
  if (expanded_ == expanded) return;
  expanded_ = expanded;
  // The view follows before the handlers run, so they find state and display in agreement.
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
    // Deselecting leaves the view's current row where it is.
    TreeOf(tree_).selectionModel()->select(at, QItemSelectionModel::Deselect);
  }
}

void Node::EnsureVisible() {
  std::vector<Node*> parents;
  for (Node* parent = Parent(); parent != nullptr; parent = parent->Parent()) parents.push_back(parent);
  // The parents are opened from the outermost inwards, raising OnExpand for each one that was
  // closed; scrolling comes last, when the row has a place on screen.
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
  // The relationship is checked only with a relative node; without one, tvwFirst means the start
  // of the top level and any other value its end.
  if (relative != nullptr && (relationship < tvwFirst || relationship > tvwChild)) detail::RaiseInvalidCall();
  // The hash is computed once and serves the prefetch, the duplicate check and the insertion.
  // Nodes with an empty key stay out of the index.
  const std::size_t hash = detail::KeyIndex<Node>::Hash(key);
  // The node is made while the key's place in the index comes into the cache.
  if (!key.empty()) by_key_.Prefetch(hash);
  Node& added = nodes_->Make(tree_, key, text, image);
  if (!key.empty()) {
    if (Used(key, hash)) {
      // The node already exists when a duplicate shows up, so it is destroyed before the error is
      // raised. It has no row yet, and the tree is unchanged.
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
    // Beside the node at row 1 of 3, tvwFirst gives 0, tvwPrevious 1, tvwNext 2 and the remaining
    // case 3, the end.
    switch (relationship) {
      case tvwFirst: at = 0; break;
      case tvwNext: at = row + 1; break;
      case tvwPrevious: at = row; break;
      default: at = siblings->nodes.size(); break;
    }
  }
  node.parent_ = parent;
  // A node at the end is only queued for the view, which keeps building a large tree cheap;
  // tvwNext after the last row comes here as well.
  if (at == siblings->nodes.size()) {
    node.row_ = static_cast<int>(at);
    siblings->nodes.push_back({&node});
    tree_.Model().Appended(parent);
    return;
  }
  TreeModel& model = tree_.Model();
  // This publishes pending rows, so that shown equals the number of rows held and can simply grow
  // by one with the insertion.
  model.BeginInsert(parent, static_cast<int>(at));
  siblings->nodes.insert(siblings->nodes.begin() + static_cast<std::ptrdiff_t>(at), detail::Row{&node});
  // The new node and the nodes it pushed down get their row numbers before the view asks again.
  Renumber(*siblings, at);
  ++siblings->shown;
  model.EndInsert();
}

// Adds a whole list under the parent as rows without nodes. Nothing is changed until the keys have
// been checked, so a refused list leaves the tree as it was; an empty list adds nothing.
void NodeCollection::Add(Node& parent, std::shared_ptr<const NodeList> list, std::int16_t image,
                         const std::optional<NodeListChild>& child) {
  const std::int32_t items = list->Count();
  if (items <= 0) return;
  auto run = std::make_unique<detail::ListRun>();
  run->list = std::move(list);
  run->parent = &parent;
  run->image = image;
  run->child = child;
  // An item's own child follows it directly: with two members per item, 3 items make 6 members,
  // the items at 0, 2 and 4 and their children at 1, 3 and 5.
  run->members = items * run->PerItem();
  // Its keys against those of the nodes made and of the lists they may meet.
  const std::string& prefix = run->list->Prefix();
  bool used = false;
  by_key_.ForEach([&](const Node& node) { used = used || (node.Key().starts_with(prefix) && run->Find(node.Key()) >= 0); });
  for (const detail::ListRun* other : nodes_->Lists(prefix)) {
    for (std::int32_t member = 0; member < other->members && !used; ++member) {
      // Members already removed no longer hold their key, so a new list may use it again.
      used = !other->Gone(member) && run->Find(other->Key(member)) >= 0;
    }
  }
  if (used) detail::RaiseKeyNotUnique();
  detail::Siblings& siblings = parent.children_;
  // Remembers where the list begins, as the starting point for Member's search for a row.
  run->first_row = static_cast<int>(siblings.nodes.size());
  detail::ListRun& added = nodes_->Add(std::move(run));
  siblings.nodes.reserve(siblings.nodes.size() + static_cast<std::size_t>(items));
  // Only the items become rows of the parent; an item's child gets its row when the item's node is
  // made.
  for (std::int32_t item = 0; item < items; ++item) siblings.nodes.push_back({nullptr, &added, item * added.PerItem()});
  tree_.Model().Appended(&parent);
}

void NodeCollection::Renumber(detail::Siblings& siblings, std::size_t from) {
  for (std::size_t i = from; i < siblings.nodes.size(); ++i) {
    // Rows without a node have no stored number to correct, which is why Member may have to search
    // for them.
    if (Node* node = siblings.nodes[i].node) node->row_ = static_cast<int>(i);
  }
}

// A key counts as taken whether its node exists or it still belongs to a list member without one.
bool NodeCollection::Used(const std::string& key, std::size_t hash) const {
  return by_key_.Find(key, hash) != nullptr || nodes_->Find(key).run != nullptr;
}

// The row is known here and is passed on, which spares Member the search.
Node& NodeCollection::NodeOf(detail::Siblings& siblings, int row) const {
  detail::Row& at = siblings.nodes[static_cast<std::size_t>(row)];
  if (at.node != nullptr) return *at.node;
  return Member(*at.run, at.member, row);
}

// Makes the node of a list member, or returns the one already made. It links the node to its
// parent and row, enters its key in the index and prepares the row of its child. A negative row
// means that the caller does not know it.
Node& NodeCollection::Member(detail::ListRun& run, std::int32_t member, int row) const {
  if (Node* made = run.Made(member)) return *made;
  const bool child = run.IsChild(member);
  // A child needs its item's node as parent. Making that one first also creates the child's row,
  // which the search below then finds at 0.
  Node* parent = child ? &Member(run, member - 1, -1) : run.parent;
  detail::Siblings& siblings = parent->children_;
  if (row < 0) {
    // Rows move only as nodes come and go before them: look outwards from where it began.
    const int hint = child ? 0 : run.first_row + run.Item(member);
    const auto holds = [&](long at) {
      if (at < 0 || at >= static_cast<long>(siblings.nodes.size())) return false;
      const detail::Row& candidate = siblings.nodes[static_cast<std::size_t>(at)];
      return candidate.node == nullptr && candidate.run == &run && candidate.member == member;
    };
    const auto rows = static_cast<long>(siblings.nodes.size());
    // If the item began at row 10 and two rows before it have gone, rows 10, 9, 11 and 8 are tried
    // and the last one fits. The limit reaches every row even when the starting point lies beyond
    // the present end.
    for (long distance = 0; row < 0 && distance <= rows + hint; ++distance) {
      if (holds(hint - distance)) row = static_cast<int>(hint - distance);
      else if (holds(hint + distance)) row = static_cast<int>(hint + distance);
    }
    if (row < 0) detail::RaiseInvalidCall();
  }
  Node& node = nodes_->Make(tree_, run, member);
  node.parent_ = parent;
  node.row_ = row;
  // The row keeps its run and member but now answers through the node, so no second node is made
  // for it.
  siblings.nodes[static_cast<std::size_t>(row)].node = &node;
  by_key_.Insert(&node, detail::KeyIndex<Node>::Hash(node.Key()));
  // An item whose child was removed while neither had a node must not get that child back.
  if (!child && run.child && !run.Gone(member + 1)) {
    node.children_.nodes.push_back({nullptr, &run, member + 1});
    // The view counted the child with the row.
    node.children_.shown = row < siblings.shown ? 1 : 0;
  }
  return node;
}

void NodeCollection::Remove(std::int32_t index) { Remove((*this)(index)); }
void NodeCollection::Remove(const std::string& key) { Remove((*this)(key)); }

void NodeCollection::Remove(Node& node) {
  TreeModel& model = tree_.Model();
  {
    const TreeView::QuietScope quiet(tree_);
    // Publishing inside this call makes sure the node's row is among those shown, so lowering the
    // count by one afterwards is right.
    model.BeginRemove(node);
    detail::Siblings& siblings = node.parent_ != nullptr ? node.parent_->children_ : top_;
    const auto row = static_cast<std::size_t>(node.row_);
    siblings.nodes.erase(siblings.nodes.begin() + static_cast<std::ptrdiff_t>(row));
    Renumber(siblings, row);
    --siblings.shown;
    model.EndRemove();
  }
  // The subtree goes children first; none of it is reached from the tree any more.
  std::vector<Node*> pending{&node};
  // A stack replaces recursion, so depth is no concern. For A with children B and C the stack
  // grows to A, B, C; C and B are destroyed, and A follows when met again with no rows left.
  while (!pending.empty()) {
    Node* removed = pending.back();
    if (!removed->children_.nodes.empty()) {
      std::vector<detail::Row> rows;
      // The rows are taken out of the node, which marks it as ready to be destroyed at the next
      // visit.
      rows.swap(removed->children_.nodes);
      for (const detail::Row& row : rows) {
        if (row.node != nullptr) {
          pending.push_back(row.node);
          continue;
        }
        // A member never made: its child was not made either.
        if (!row.run->IsChild(row.member) && row.run->child) nodes_->Remove(*row.run, row.member + 1);
        nodes_->Remove(*row.run, row.member);
      }
      continue;
    }
    pending.pop_back();
    // The index entry points to the node, so it goes first.
    if (!removed->Key().empty()) by_key_.Erase(removed->Key());
    nodes_->Destroy(*removed);
  }
}

void NodeCollection::Clear() {
  TreeModel& model = tree_.Model();
  const TreeView::QuietScope quiet(tree_);
  // The order matters: the model drops its queue and the index and top level are emptied before
  // the store destroys the nodes they point to, and the view reads the tree again only after
  // EndClear.
  model.BeginClear();
  by_key_.Clear();
  top_ = {};
  nodes_->Clear();
  model.EndClear();
}

Node& NodeCollection::operator()(std::int32_t index) const {
  if (index < 1 || index > Count()) detail::RaiseIndexOutOfBounds();
  const detail::NodeStore::Place place = nodes_->At(index);
  // The place may name a list member without a node; with no row at hand, Member has to look for
  // it.
  return place.node != nullptr ? *place.node : Member(*place.run, place.member, -1);
}

Node& NodeCollection::operator()(const std::string& key) const {
  Node* found = Find(key);
  if (found == nullptr) detail::RaiseElementNotFound();
  return *found;
}

// Made nodes are tried first; a key found only in a list makes the member's node, so even a lookup
// can add to the store.
Node* NodeCollection::Find(const std::string& key) const {
  if (Node* made = by_key_.Find(key)) return made;
  const detail::NodeStore::Place place = nodes_->Find(key);
  return place.run == nullptr ? nullptr : &Member(*place.run, place.member, -1);
}

// Returns the nodes with this tag in the store's order, making nodes for the list members that
// match.
std::vector<Node*> NodeCollection::Tagged(const std::string& tag) const {
  // The members are made once the order has been read through.
  std::vector<detail::NodeStore::Place> found;
  nodes_->ForEach([&](Node* node, detail::ListRun* run) {
    if (node != nullptr) {
      if (node->Tag() == tag) found.push_back({node});
      return;
    }
    const std::int32_t item = run->list->FindTag(tag);
    const bool children = run->child && run->child->tag == tag;
    // Without a matching item or child tag, only nodes already made could match, as their tags may
    // have changed since; with none made either, the whole list is skipped.
    if (item < 0 && !children && run->made.empty()) return;
    for (std::int32_t member = 0; member < run->members; ++member) {
      if (run->Gone(member)) continue;
      const Node* made = run->Made(member);
      // A made node is judged by its own tag, an unmade member by what the list says: a child by
      // the tag shared by the children, an item by the position found.
      const bool hit = made != nullptr ? made->Tag() == tag
                                       : (run->IsChild(member) ? children : run->Item(member) == item);
      if (hit) found.push_back({nullptr, run, member});
    }
  });
  std::vector<Node*> nodes;
  nodes.reserve(found.size());
  for (const detail::NodeStore::Place& place : found) {
    nodes.push_back(place.node != nullptr ? place.node : &Member(*place.run, place.member, -1));
  }
  return nodes;
}

// Returns the nodes that exist without making more; list members still without a node are left
// out.
std::vector<Node*> NodeCollection::Made() const {
  std::vector<Node*> made;
  nodes_->ForEach([&](Node* node, const detail::ListRun* run) {
    if (node != nullptr) {
      made.push_back(node);
      return;
    }
    for (Node* member : run->made) {
      if (member != nullptr) made.push_back(member);
    }
  });
  return made;
}

std::int32_t NodeCollection::IndexOf(const Node* node) const { return nodes_->Find(node); }

}  // namespace platform::ui
