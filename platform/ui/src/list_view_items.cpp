#include "platform/ui/list_view.h"

#include "list_view_widget.h"
#include "text.h"
#include "ui_errors.h"
#include "widget_handle.h"

#include <QVariant>

namespace platform::ui {
namespace detail {

ListItem* ListItemOf(const QTreeWidgetItem* item) {
  return item == nullptr ? nullptr : static_cast<ListItem*>(item->data(0, Qt::UserRole).value<void*>());
}

}  // namespace detail

namespace {

QTreeWidget& TreeOf(const ListView& view) { return detail::WidgetOf<QTreeWidget>(view); }

}  // namespace

ListSubItem& ListSubItemCollection::Add(std::int16_t index, const std::string& key, const std::string& text) {
  const int at = index == -1 ? Count() : index - 1;
  if (at < 0 || at > Count()) detail::RaiseIndexOutOfBounds();
  auto inserted = subitems_.insert(subitems_.begin() + at, std::make_unique<ListSubItem>(key, text));
  item_.ShowSubItems();
  return **inserted;
}

ListSubItem& ListSubItemCollection::operator()(std::int16_t index) const {
  if (index < 1 || index > Count()) detail::RaiseIndexOutOfBounds();
  return *subitems_[static_cast<std::size_t>(index - 1)];
}

ListItem::ListItem(ListView& view, std::string key, std::unique_ptr<detail::RowItem> row)
    : view_(view), key_(std::move(key)), row_(std::move(row)) {
  row_->item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(this)));
}

ListItem::~ListItem() = default;

std::string ListItem::Text() const { return detail::FromQt(row_->item->text(0)); }
void ListItem::Text(const std::string& text) { row_->item->setText(0, detail::ToQt(text)); }

std::string ListItem::SubItems(std::int16_t index) const {
  if (index < 1 || index >= view_.ColumnHeaders().Count()) detail::RaiseInvalidPropertyValue();
  return index <= subitems_.Count() ? subitems_(index).Text() : "";
}

void ListItem::SubItems(std::int16_t index, const std::string& text) {
  if (index < 1 || index >= view_.ColumnHeaders().Count()) detail::RaiseInvalidPropertyValue();
  while (subitems_.Count() < index) subitems_.subitems_.push_back(std::make_unique<ListSubItem>("", ""));
  subitems_(index).text_ = text;
  ShowSubItems();
}

void ListItem::ShowSubItems() {
  const int columns = view_.ColumnHeaders().Count();
  for (int c = 1; c < columns; ++c) {
    const auto index = static_cast<std::int16_t>(c);
    row_->item->setText(c, index <= subitems_.Count() ? detail::ToQt(subitems_(index).Text()) : QString());
  }
}

bool ListItem::Selected() const { return row_->item->isSelected(); }

void ListItem::Selected(bool selected) {
  QTreeWidget& tree = TreeOf(view_);
  if (selected && !view_.MultiSelect()) {
    tree.setCurrentItem(row_->item);
  } else {
    row_->item->setSelected(selected);
  }
}

void ListItem::EnsureVisible() { TreeOf(view_).scrollToItem(row_->item); }

std::int32_t ListItem::Index() const { return view_.ListItems().IndexOf(*this); }

ListItemCollection::~ListItemCollection() = default;

ListItem& ListItemCollection::Add(std::int32_t index, const std::string& key, const std::string& text) {
  for (const auto& item : items_) {
    if (!key.empty() && item->Key() == key) detail::RaiseKeyNotUnique();
  }
  const std::int32_t at = index == -1 ? Count() : index - 1;
  if (at < 0 || at > Count()) detail::RaiseIndexOutOfBounds();
  auto* row = new QTreeWidgetItem(QStringList(detail::ToQt(text)));
  TreeOf(view_).insertTopLevelItem(at, row);
  auto inserted = items_.insert(items_.begin() + at,
                                std::make_unique<ListItem>(view_, key, std::make_unique<detail::RowItem>(detail::RowItem{row})));
  return **inserted;
}

void ListItemCollection::Remove(std::int32_t index) {
  ListItem& item = (*this)(index);
  delete item.Row().item;
  items_.erase(items_.begin() + (index - 1));
}

void ListItemCollection::Remove(const std::string& key) { Remove((*this)(key).Index()); }

void ListItemCollection::Clear() {
  TreeOf(view_).clear();
  items_.clear();
}

ListItem& ListItemCollection::operator()(std::int32_t index) const {
  if (index < 1 || index > Count()) detail::RaiseIndexOutOfBounds();
  return *items_[static_cast<std::size_t>(index - 1)];
}

ListItem& ListItemCollection::operator()(const std::string& key) const {
  for (const auto& item : items_) {
    if (!key.empty() && item->Key() == key) return *item;
  }
  detail::RaiseElementNotFound();
}

std::int32_t ListItemCollection::IndexOf(const ListItem& item) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].get() == &item) return static_cast<std::int32_t>(i + 1);
  }
  return 0;
}

}  // namespace platform::ui
