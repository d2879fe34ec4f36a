#include "platform/ui/list_view.h"

#include "geometry.h"
#include "list_view_widget.h"
#include "text.h"
#include "ui_errors.h"
#include "widget_handle.h"

#include <QHeaderView>

#include <algorithm>

namespace platform::ui {
namespace {

QTreeWidget& TreeOf(const ListView& view) { return detail::WidgetOf<QTreeWidget>(view); }

Qt::Alignment AlignmentOf(std::int16_t alignment) {
  switch (alignment) {
    case lvwColumnRight: return Qt::AlignRight | Qt::AlignVCenter;
    case lvwColumnCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

}  // namespace

ListView::ListView(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new QTreeWidget)) {
  QTreeWidget& tree = TreeOf(*this);
  tree.setRootIsDecorated(false);
  tree.setItemsExpandable(false);
  tree.setUniformRowHeights(true);
  tree.setSortingEnabled(false);
  tree.setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree.setSelectionBehavior(QAbstractItemView::SelectRows);
  tree.setSelectionMode(QAbstractItemView::SingleSelection);
  tree.header()->setMinimumSectionSize(0);
  tree.header()->setStretchLastSection(false);
  tree.header()->setSectionsClickable(true);
  tree.header()->setSectionsMovable(false);
  ColumnsChanged();
  QObject::connect(tree.header(), &QHeaderView::sectionClicked, &Handle().context, [this](int logical) {
    if (logical < columns_.Count() && OnColumnClick) OnColumnClick(columns_(static_cast<std::int16_t>(logical + 1)));
  });
}

ListView::~ListView() = default;

bool ListView::FullRowSelect() const {
  return TreeOf(*this).selectionBehavior() == QAbstractItemView::SelectRows;
}
void ListView::FullRowSelect(bool full_row) {
  TreeOf(*this).setSelectionBehavior(full_row ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

bool ListView::MultiSelect() const {
  return TreeOf(*this).selectionMode() == QAbstractItemView::ExtendedSelection;
}
void ListView::MultiSelect(bool multi) {
  TreeOf(*this).setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

ListItem* ListView::SelectedItem() const {
  const QTreeWidget& tree = TreeOf(*this);
  if (tree.currentItem() != nullptr && tree.currentItem()->isSelected()) return detail::ListItemOf(tree.currentItem());
  for (std::int32_t i = 1; i <= items_.Count(); ++i) {
    if (items_(i).Selected()) return &items_(i);
  }
  return nullptr;
}

void ListView::ColumnsChanged() {
  QTreeWidget& tree = TreeOf(*this);
  const int count = columns_.Count();
  tree.setColumnCount(std::max(1, count));
  tree.setHeaderHidden(count == 0);
  QTreeWidgetItem* header = tree.headerItem();
  for (int c = 0; c < count; ++c) {
    const ColumnHeader& column = columns_(static_cast<std::int16_t>(c + 1));
    header->setTextAlignment(c, AlignmentOf(column.Alignment()));
  }
  for (std::int32_t i = 1; i <= items_.Count(); ++i) items_(i).ShowSubItems();
}

void ListView::MouseAction(int kind, std::int16_t button, float x, float y) {
  if (button != vbLeftButton) return;
  if (kind == 2) {
    if (OnDblClick) OnDblClick();
    return;
  }
  if (kind != 1) return;
  QTreeWidget& tree = TreeOf(*this);
  const QPoint at = tree.viewport()->mapFrom(&tree, QPoint(detail::PixelsX(x), detail::PixelsY(y)));
  if (ListItem* item = detail::ListItemOf(tree.itemAt(at)); item != nullptr && OnItemClick) OnItemClick(*item);
  if (OnClick) OnClick();
}

// Column headers

std::string ColumnHeader::Text() const {
  return detail::FromQt(TreeOf(view_).headerItem()->text(Index() - 1));
}

void ColumnHeader::Text(const std::string& text) {
  TreeOf(view_).headerItem()->setText(Index() - 1, detail::ToQt(text));
}

std::int32_t ColumnHeader::Width() const {
  const int pixels = TreeOf(view_).header()->sectionSize(Index() - 1);
  return pixels == width_pixels_ ? width_twips_ : detail::TwipsX(pixels);
}

void ColumnHeader::Width(std::int32_t twips) {
  width_twips_ = std::max(0, twips);
  width_pixels_ = detail::PixelsX(width_twips_);
  TreeOf(view_).header()->resizeSection(Index() - 1, width_pixels_);
}

void ColumnHeader::Alignment(std::int16_t alignment) {
  alignment_ = alignment;
  TreeOf(view_).headerItem()->setTextAlignment(Index() - 1, AlignmentOf(alignment));
}

std::int16_t ColumnHeader::Index() const { return view_.ColumnHeaders().IndexOf(*this); }

ColumnHeader& ColumnHeaderCollection::Add(std::int16_t index, const std::string& key, const std::string& text,
                                          std::int32_t width, std::int16_t alignment) {
  for (const auto& header : headers_) {
    if (!key.empty() && header->Key() == key) detail::RaiseKeyNotUnique();
  }
  const int at = index == -1 ? Count() : index - 1;
  if (at < 0 || at > Count()) detail::RaiseIndexOutOfBounds();
  // Widths and texts of the columns after `at` move one place on.
  std::vector<std::pair<std::int32_t, std::string>> kept;
  for (const auto& header : headers_) kept.emplace_back(header->Width(), header->Text());
  auto inserted = headers_.insert(headers_.begin() + at, std::make_unique<ColumnHeader>(view_, key));
  (*inserted)->alignment_ = alignment;
  view_.ColumnsChanged();
  kept.insert(kept.begin() + at, {width, text});
  for (std::size_t i = 0; i < headers_.size(); ++i) {
    headers_[i]->Text(kept[i].second);
    headers_[i]->Width(kept[i].first);
  }
  return **inserted;
}

void ColumnHeaderCollection::Remove(std::int16_t index) {
  (*this)(index);
  std::vector<std::pair<std::int32_t, std::string>> kept;
  for (const auto& header : headers_) kept.emplace_back(header->Width(), header->Text());
  headers_.erase(headers_.begin() + (index - 1));
  kept.erase(kept.begin() + (index - 1));
  view_.ColumnsChanged();
  for (std::size_t i = 0; i < headers_.size(); ++i) {
    headers_[i]->Text(kept[i].second);
    headers_[i]->Width(kept[i].first);
  }
}

void ColumnHeaderCollection::Clear() {
  headers_.clear();
  view_.ColumnsChanged();
}

ColumnHeader& ColumnHeaderCollection::operator()(std::int16_t index) const {
  if (index < 1 || index > Count()) detail::RaiseIndexOutOfBounds();
  return *headers_[static_cast<std::size_t>(index - 1)];
}

ColumnHeader& ColumnHeaderCollection::operator()(const std::string& key) const {
  for (const auto& header : headers_) {
    if (!key.empty() && header->Key() == key) return *header;
  }
  detail::RaiseElementNotFound();
}

std::int16_t ColumnHeaderCollection::IndexOf(const ColumnHeader& header) const {
  for (std::size_t i = 0; i < headers_.size(); ++i) {
    if (headers_[i].get() == &header) return static_cast<std::int16_t>(i + 1);
  }
  return 0;
}

}  // namespace platform::ui
