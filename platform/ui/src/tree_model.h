#pragma once
// The item model that shows a tree view's nodes. Nodes appended since the last
// publication stay unknown to the view; Publish() makes them known with one insertion per
// parent (a subtree added in one go is announced by its top alone). Every other change is
// announced at once, after publishing what was pending.
//
// An index names a row of its parent's children (its internal pointer is their Siblings),
// so that a row of a list is shown without its node: the text and image are read from the
// list, and the node is made only when a row's own children are asked for.

#include "platform/ui/tree_view.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QTreeView>

#include <vector>

namespace platform::ui {

class TreeModel final : public QAbstractItemModel {
 public:
  // The model belongs to the view that shows it.
  TreeModel(TreeView& tree, QTreeView& view);

  QModelIndex index(int row, int column, const QModelIndex& parent) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // The node of the row, made when it was not; nullptr for no row.
  Node* NodeAt(const QModelIndex& index) const;
  // The node's index for the view; the node must be published.
  QModelIndex IndexOf(const Node& node) const;

  // Rows were appended to the children of `parent` (nullptr: the top level).
  void Appended(Node* parent);
  void Publish();
  // Around a change of the siblings of `parent` (nullptr: top level) at `row`.
  void BeginInsert(Node* parent, int row);
  void EndInsert();
  void BeginRemove(const Node& node);
  void EndRemove();
  void BeginClear();
  void EndClear();
  void TextChanged(const Node& node);
  void ImageChanged(const Node& node);
  void ImagesChanged();
  // The view follows the node's Expanded, now or when the node is published.
  void ShowExpanded(const Node& node);

 private:
  detail::Siblings& SiblingsOf(Node* parent) const;
  bool Shown(const Node& node) const;
  static detail::Row& RowAt(const QModelIndex& index);
  // The children of the index's row (the top level for no row), its node made for them.
  detail::Siblings& ChildrenOf(const QModelIndex& parent) const;
  // Marks the subtree's children shown; the expanded nodes met go to `expanded`.
  void ShowSubtree(Node& node, std::vector<Node*>& expanded);
  void Changed(const Node& node, int role);
  const QIcon& IconOf(std::int16_t image) const;

  TreeView& tree_;
  QTreeView& view_;
  std::vector<Node*> queued_;  // parents with children not yet shown, in order (nullptr: top level)
  bool scheduled_ = false;
  mutable std::vector<QIcon> icons_;
  mutable bool icons_known_ = false;
};

}  // namespace platform::ui
