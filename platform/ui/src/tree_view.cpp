/*
 * Turns what a person does in a Qt tree into the control's events, and reads the selection back
 * through the model. Expansion, folding and current-item changes arrive as Qt signals connected in
 * the constructor, and are dropped while Quiet() holds. Mouse clicks come through MouseAction
 * instead, so the widget's clicking flag keeps OnSelectionMove from running for a selection that
 * the mouse is changing. Indexes are looked up only after the model has published its pending
 * changes.
 */
#include "platform/ui/tree_view.h"

#include "geometry.h"
#include "tree_widget.h"
#include "widget_handle.h"
#include "platform/app/interaction.h"
#include "platform/ui/image_list.h"

#include <QHeaderView>
#include <QScopedValueRollback>

namespace platform::ui {

TreeWidget::TreeWidget() {
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void TreeWidget::mousePressEvent(QMouseEvent* event) {
  // Qt never sees this press, so it can change neither the current item nor the selection.
  if (event->button() == Qt::RightButton) return;
  // Set before the base call, because Qt emits currentChanged from inside it; the old value
  // returns on every way out.
  const QScopedValueRollback<bool> clicking(clicking_, true);
  QTreeView::mousePressEvent(event);
}

void TreeWidget::mouseMoveEvent(QMouseEvent* event) {
  // A move counts as part of a click only while the left button is held.
  const QScopedValueRollback<bool> clicking(clicking_, (event->buttons() & Qt::LeftButton) != 0);
  QTreeView::mouseMoveEvent(event);
}

namespace {

TreeWidget& TreeOf(const TreeView& view) { return detail::WidgetOf<TreeWidget>(view); }

}  // namespace

TreeView::TreeView(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new TreeWidget)) {
  TreeWidget& tree = TreeOf(*this);
  model_ = new TreeModel(*this, tree);
  tree.setModel(model_);
  QObject::connect(&tree, &QTreeView::expanded, &Handle().context, [this](const QModelIndex& shown) {
    if (Node* node = model_->NodeAt(shown); node != nullptr && !Quiet()) UserExpanded(*node, true);
  });
  QObject::connect(&tree, &QTreeView::collapsed, &Handle().context, [this](const QModelIndex& shown) {
    if (Node* node = model_->NodeAt(shown); node != nullptr && !Quiet()) UserExpanded(*node, false);
  });
  // Must follow setModel, which gives the view a new selection model; a connection made earlier
  // would listen to the old one.
  QObject::connect(tree.selectionModel(), &QItemSelectionModel::currentChanged, &Handle().context,
                   [this, &tree](const QModelIndex& now, const QModelIndex&) {
                     if (Quiet() || tree.Clicking() || !now.isValid()) return;
                     if (OnSelectionMove) OnSelectionMove();
                   });
}

TreeView::~TreeView() {
  // The watch callback captures this view, so it must be withdrawn before the view goes.
  if (images_ != nullptr) images_->Unwatch(images_token_);
  nodes_.Clear();
}

Node* TreeView::SelectedItem() const {
  model_->Publish();
  const QModelIndexList selected = TreeOf(*this).selectionModel()->selectedIndexes();
  return selected.isEmpty() ? nullptr : model_->NodeAt(selected.first());
}

void TreeView::SelectedItem(Node* node) {
  if (node != nullptr) {
    node->Selected(true);
    return;
  }
  const QuietScope quiet(*this);
  TreeOf(*this).clearSelection();
}

void TreeView::ImageList(ui::ImageList* images) {
  if (images_ != nullptr) images_->Unwatch(images_token_);
  images_ = images;
  images_token_ = 0;
  if (images_ != nullptr) {
    TreeOf(*this).setIconSize(QSize(images_->ImageWidth(), images_->ImageHeight()));
    images_token_ = images_->Watch([this](bool gone) {
      // A list that is gone must not be reached again by a later Unwatch.
      if (gone) images_ = nullptr;
      model_->ImagesChanged();
    });
  }
  model_->ImagesChanged();
}

void TreeView::UserExpanded(Node& node, bool expanded) {
  // The node already has this state, so no event is due.
  if (node.expanded_ == expanded) return;
  node.expanded_ = expanded;
  if (expanded && OnExpand) OnExpand(node);
  if (expanded) return;
  if (OnCollapse) OnCollapse(node);
  // A folded node takes the selection that it hides, or that nothing held.
  const Node* selected = SelectedItem();
  // With A > B > C and C selected, folding A walks from B to A and finds C hidden, so A is
  // selected. Folding C itself leaves the selection alone, since the walk starts at its parent.
  bool hidden = selected == nullptr;
  for (const Node* parent = selected != nullptr ? selected->Parent() : nullptr; parent != nullptr && !hidden;
       parent = parent->Parent()) {
    hidden = parent == &node;
  }
  // OnCollapse may have removed the node; IndexOf gives 0 for one no longer in the collection, and
  // it must not be touched then.
  if (!hidden || nodes_.IndexOf(&node) == 0) return;
  node.Selected(true);
  if (!TreeOf(*this).Clicking() && OnSelectionMove) OnSelectionMove();
}

void TreeView::StartLabelEdit() {
  Node* node = SelectedItem();
  if (node == nullptr) return;
  TreeWidget& tree = TreeOf(*this);
  const QRect area = tree.visualRect(detail::ShownIndex(*node));
  const QPoint corner = tree.viewport()->mapToGlobal(area.topLeft());
  const app::ScreenArea where{detail::TwipsX(corner.x()), detail::TwipsY(corner.y()),
                              detail::TwipsX(area.width()), detail::TwipsY(area.height())};
  const std::optional<std::string> edited = app::CurrentInteraction().EditLabel(node->Text(), where);
  if (!edited) return;
  std::int16_t cancel = 0;
  std::string new_text = *edited;
  // Turns null if the handler destroys the widget; it is tested before nodes_, which would be gone
  // with the view.
  const QPointer<QWidget> alive(Handle().widget);
  if (OnAfterLabelEdit) OnAfterLabelEdit(cancel, new_text);
  // The handler may have removed the node.
  if (cancel == 0 && !alive.isNull() && nodes_.IndexOf(node) != 0) node->Text(new_text);
}

void TreeView::MouseAction(int kind, std::int16_t button, float x, float y) {
  if (button != vbLeftButton) return;
  if (kind == 2) {
    if (OnDblClick) OnDblClick();
    return;
  }
  if (kind != 1) return;
  TreeWidget& tree = TreeOf(*this);
  // indexAt expects viewport coordinates, while x and y are twips measured from the whole widget.
  const QPoint at = tree.viewport()->mapFrom(&tree, QPoint(detail::PixelsX(x), detail::PixelsY(y)));
  model_->Publish();
  if (Node* node = model_->NodeAt(tree.indexAt(at)); node != nullptr && OnNodeClick) OnNodeClick(*node);
  // Runs after OnNodeClick, and also when the click hit no node.
  if (OnClick) OnClick();
}

}  // namespace platform::ui
