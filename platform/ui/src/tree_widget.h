#pragma once
// The Qt side of the tree view.

#include "platform/ui/tree_view.h"
#include "tree_model.h"

#include <QMouseEvent>
#include <QTreeView>

namespace platform::ui {

// A right click leaves the selection where it is; texts are edited only on request.
class TreeWidget final : public QTreeView {
 public:
  TreeWidget();
  // While the mouse moves the selection, the click that follows reports it.
  bool Clicking() const { return clicking_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  bool clicking_ = false;
};

namespace detail {

// The node's index in the view, after publishing what was pending.
QModelIndex ShownIndex(const Node& node);

}  // namespace detail

}  // namespace platform::ui
