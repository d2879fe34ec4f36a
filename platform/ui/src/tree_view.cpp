#include "platform/ui/tree_view.h"

#include "geometry.h"
#include "picture_data.h"
#include "tree_widget.h"
#include "widget_handle.h"
#include "platform/app/interaction.h"
#include "platform/ui/image_list.h"

#include <QHeaderView>

namespace platform::ui {

TreeWidget::TreeWidget() {
  setHeaderHidden(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void TreeWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) return;
  QTreeWidget::mousePressEvent(event);
}

namespace {

TreeWidget& TreeOf(const TreeView& view) { return detail::WidgetOf<TreeWidget>(view); }

}  // namespace

TreeView::TreeView(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new TreeWidget)) {
  TreeWidget& tree = TreeOf(*this);
  QObject::connect(&tree, &QTreeWidget::itemExpanded, &Handle().context, [this](QTreeWidgetItem* item) {
    if (Node* node = detail::NodeOf(item); node != nullptr && !Quiet()) UserExpanded(*node, true);
  });
  QObject::connect(&tree, &QTreeWidget::itemCollapsed, &Handle().context, [this](QTreeWidgetItem* item) {
    if (Node* node = detail::NodeOf(item); node != nullptr && !Quiet()) UserExpanded(*node, false);
  });
}

TreeView::~TreeView() {
  if (images_ != nullptr) images_->Unwatch(images_token_);
}

Node* TreeView::SelectedItem() const {
  const QList<QTreeWidgetItem*> selected = TreeOf(*this).selectedItems();
  return selected.isEmpty() ? nullptr : detail::NodeOf(selected.first());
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
      if (gone) images_ = nullptr;
      for (std::int32_t i = 1; i <= nodes_.Count(); ++i) ShowImage(nodes_(i));
    });
  }
  for (std::int32_t i = 1; i <= nodes_.Count(); ++i) ShowImage(nodes_(i));
}

void TreeView::ShowImage(Node& node) {
  QIcon icon;
  if (images_ != nullptr && node.Image() >= 1 && node.Image() <= images_->ListImages().Count()) {
    icon = QIcon(detail::PixmapOf(images_->ListImages()(node.Image()).Picture()));
  }
  node.Item().item->setIcon(0, icon);
}

void TreeView::UserExpanded(Node& node, bool expanded) {
  if (node.expanded_ == expanded) return;
  node.expanded_ = expanded;
  if (expanded && OnExpand) OnExpand(node);
  if (!expanded && OnCollapse) OnCollapse(node);
}

void TreeView::StartLabelEdit() {
  Node* node = SelectedItem();
  if (node == nullptr) return;
  TreeWidget& tree = TreeOf(*this);
  const QRect area = tree.visualItemRect(node->Item().item);
  const QPoint corner = tree.viewport()->mapToGlobal(area.topLeft());
  const app::ScreenArea where{detail::TwipsX(corner.x()), detail::TwipsY(corner.y()),
                              detail::TwipsX(area.width()), detail::TwipsY(area.height())};
  const std::optional<std::string> edited = app::CurrentInteraction().EditLabel(node->Text(), where);
  if (!edited) return;
  std::int16_t cancel = 0;
  std::string new_text = *edited;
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
  const QPoint at = tree.viewport()->mapFrom(&tree, QPoint(detail::PixelsX(x), detail::PixelsY(y)));
  if (Node* node = detail::NodeOf(tree.itemAt(at)); node != nullptr && OnNodeClick) OnNodeClick(*node);
  if (OnClick) OnClick();
}

}  // namespace platform::ui
