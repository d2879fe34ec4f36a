/*
 * Answers the view's questions about rows from the tree's own Siblings, and tells the view of
 * changes to them. Each Siblings holds all its rows but counts in shown how many the view knows;
 * the rows after that are pending. Appended queues the parent and lets one Publish run later from
 * the event loop, while insertion and removal publish first and then announce themselves between a
 * Begin and an End call. Expansion is passed to the view after the rows concerned are published.
 */
#include "tree_model.h"

#include "node_store.h"
#include "picture_data.h"
#include "text.h"
#include "platform/ui/image_list.h"

namespace platform::ui {

TreeModel::TreeModel(TreeView& tree, QTreeView& view) : QAbstractItemModel(&view), tree_(tree), view_(view) {}

detail::Siblings& TreeModel::SiblingsOf(Node* parent) const {
  return parent != nullptr ? parent->children_ : tree_.Nodes().top_;
}

detail::Row& TreeModel::RowAt(const QModelIndex& index) {
  return static_cast<detail::Siblings*>(index.internalPointer())->nodes[static_cast<std::size_t>(index.row())];
}

// Asking for the node may make it, so the methods that only read a row go through RowAt instead.
Node* TreeModel::NodeAt(const QModelIndex& index) const {
  if (!index.isValid()) return nullptr;
  return &tree_.Nodes().NodeOf(*static_cast<detail::Siblings*>(index.internalPointer()), index.row());
}

detail::Siblings& TreeModel::ChildrenOf(const QModelIndex& parent) const {
  return parent.isValid() ? NodeAt(parent)->children_ : tree_.Nodes().top_;
}

QModelIndex TreeModel::IndexOf(const Node& node) const { return createIndex(node.row_, 0, &node.Brothers()); }

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (column != 0 || row < 0 || parent.column() > 0) return {};
  detail::Siblings& siblings = ChildrenOf(parent);
  // Rows held but not yet announced must not be handed out, since the view's count of rows ends at
  // shown.
  if (row >= siblings.shown) return {};
  return createIndex(row, 0, &siblings);
}

QModelIndex TreeModel::parent(const QModelIndex& child) const {
  if (!child.isValid()) return {};
  // The top level has no owner, so its rows have no parent index.
  const Node* owner = static_cast<detail::Siblings*>(child.internalPointer())->owner;
  return owner != nullptr ? IndexOf(*owner) : QModelIndex();
}

// Answers without making nodes, as the view asks this for rows it merely displays.
int TreeModel::rowCount(const QModelIndex& parent) const {
  if (parent.column() > 0) return 0;
  if (!parent.isValid()) return tree_.Nodes().top_.shown;
  const detail::Row& row = RowAt(parent);
  if (row.node != nullptr) return row.node->children_.shown;
  // A row not made yet has its child, shown with it.
  return row.run->IsChild(row.member) || !row.run->child ? 0 : 1;
}

int TreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant TreeModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const detail::Row& row = RowAt(index);
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    return detail::ToQt(row.node != nullptr ? row.node->Text() : row.run->Text(row.member));
  }
  if (role == Qt::DecorationRole) {
    const QIcon& icon = IconOf(row.node != nullptr ? row.node->image_ : row.run->Image(row.member));
    if (!icon.isNull()) return icon;
  }
  return {};
}

const QIcon& TreeModel::IconOf(std::int16_t image) const {
  // The icons are built at the first request after a change of images, so painting a row costs a
  // lookup; image 1 is found at position 0.
  if (!icons_known_) {
    icons_.clear();
    if (const ui::ImageList* images = tree_.ImageList()) {
      for (std::int16_t i = 1; i <= images->ListImages().Count(); ++i) {
        icons_.emplace_back(detail::PixmapOf(images->ListImages()(i).Picture()));
      }
    }
    icons_known_ = true;
  }
  static const QIcon none;
  if (image < 1 || static_cast<std::size_t>(image) > icons_.size()) return none;
  return icons_[static_cast<std::size_t>(image - 1)];
}

void TreeModel::ImagesChanged() {
  icons_known_ = false;
  view_.viewport()->update();
}

// A row is known to the view when it and all its ancestors lie below the shown count of their
// siblings. With 5 rows of which 3 are shown, row 3 is still pending, and so is everything under
// it.
bool TreeModel::Shown(const Node& node) const {
  for (const Node* at = &node; at != nullptr; at = at->parent_) {
    if (at->row_ >= at->Brothers().shown) return false;
  }
  return true;
}

void TreeModel::Appended(Node* parent) {
  detail::Siblings& siblings = SiblingsOf(parent);
  // The flag keeps a parent in the queue once, however many rows it gets, and scheduled_ lets a
  // whole series of appends share one call.
  if (!siblings.queued) {
    siblings.queued = true;
    queued_.push_back(parent);
  }
  if (!scheduled_) {
    scheduled_ = true;
    QMetaObject::invokeMethod(this, [this] { Publish(); }, Qt::QueuedConnection);
  }
}

void TreeModel::ShowSubtree(Node& node, std::vector<Node*>& expanded) {
  if (node.expanded_) expanded.push_back(&node);
  // The view learns of these rows by asking for them once the top of the subtree is inserted, so
  // the counts are set without announcements. A queue entry for this node may remain; Publish then
  // finds nothing left to insert.
  node.children_.queued = false;
  node.children_.shown = static_cast<int>(node.children_.nodes.size());
  for (const detail::Row& child : node.children_.nodes) {
    if (child.node != nullptr) ShowSubtree(*child.node, expanded);
  }
}

void TreeModel::Publish() {
  scheduled_ = false;
  if (queued_.empty()) return;
  std::vector<Node*> parents;
  // Publishing works on a list of its own, so that anything appended meanwhile goes into a fresh
  // queue.
  parents.swap(queued_);
  std::vector<Node*> expanded;
  for (Node* parent : parents) {
    detail::Siblings& siblings = SiblingsOf(parent);
    siblings.queued = false;
    const int first = siblings.shown;
    const int last = static_cast<int>(siblings.nodes.size()) - 1;
    if (first > last) continue;  // shown with one of its parents
    // With 3 of 5 rows shown, rows 3 to 4 are announced and shown becomes 5. The count must change
    // between the begin and end calls, where the view expects the model to change.
    beginInsertRows(parent != nullptr ? IndexOf(*parent) : QModelIndex(), first, last);
    siblings.shown = last + 1;
    for (int row = first; row <= last; ++row) {
      if (Node* node = siblings.nodes[static_cast<std::size_t>(row)].node) ShowSubtree(*node, expanded);
    }
    endInsertRows();
    if (parent != nullptr && parent->expanded_) expanded.push_back(parent);
  }
  const TreeView::QuietScope quiet(tree_);
  // Expansion waits until all insertions are done, because the view can expand only rows it knows.
  for (const Node* node : expanded) view_.setExpanded(IndexOf(*node), true);
}

void TreeModel::ShowExpanded(const Node& node) {
  // A pending node needs nothing here, since Publish reads its expanded_ flag later.
  if (!Shown(node)) return;
  const TreeView::QuietScope quiet(tree_);
  view_.setExpanded(IndexOf(node), node.expanded_);
}

void TreeModel::BeginInsert(Node* parent, int row) {
  // After publishing, the view's rows and the held ones agree, so the row number means the same to
  // both.
  Publish();
  beginInsertRows(parent != nullptr ? IndexOf(*parent) : QModelIndex(), row, row);
}

void TreeModel::EndInsert() {
  endInsertRows();
}

void TreeModel::BeginRemove(const Node& node) {
  Publish();
  beginRemoveRows(node.parent_ != nullptr ? IndexOf(*node.parent_) : QModelIndex(), node.row_, node.row_);
}

void TreeModel::EndRemove() { endRemoveRows(); }

void TreeModel::BeginClear() {
  beginResetModel();
  // The queue points to nodes about to be destroyed. A Publish already scheduled then finds it
  // empty and returns.
  queued_.clear();
}

void TreeModel::EndClear() { endResetModel(); }

void TreeModel::Changed(const Node& node, int role) {
  // The view reads a pending row afresh when it is published, so there is nothing to announce yet.
  if (!Shown(node)) return;
  const QModelIndex at = IndexOf(node);
  Q_EMIT dataChanged(at, at, {role});
}

void TreeModel::TextChanged(const Node& node) { Changed(node, Qt::DisplayRole); }
void TreeModel::ImageChanged(const Node& node) { Changed(node, Qt::DecorationRole); }

}  // namespace platform::ui
