#pragma once
// The Qt side of the tree view.

#include "platform/ui/tree_view.h"

#include <QMouseEvent>
#include <QTreeWidget>

namespace platform::ui {

namespace detail {

struct NodeItem {
  QTreeWidgetItem* item;
};

// The node an item stands for.
Node* NodeOf(const QTreeWidgetItem* item);

}  // namespace detail

// A right click leaves the selection where it is; texts are edited only on request.
class TreeWidget final : public QTreeWidget {
 public:
  TreeWidget();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace platform::ui
