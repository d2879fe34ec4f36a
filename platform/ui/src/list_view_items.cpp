#include "platform/ui/list_view.h"

#include "list_view_widget.h"
#include "ui_errors.h"
#include "widget_handle.h"

#include <QItemSelectionModel>

namespace platform::ui {
namespace {

QTreeView& TreeOf(const ListView& view) { return detail::WidgetOf<QTreeView>(view); }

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

ListItem::ListItem(ListView& view, std::string key, std::string text)
    : view_(view), key_(std::move(key)), text_(std::move(text)) {}

ListItem::~ListItem() = default;

void ListItem::Text(const std::string& text) {
  text_ = text;
  view_.Model().RowChanged(*this);
}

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

void ListItem::ShowSubItems() { view_.Model().RowChanged(*this); }

bool ListItem::Selected() const {
  return TreeOf(view_).selectionModel()->isSelected(view_.Model().ShownIndex(*this));
}

void ListItem::Selected(bool selected) {
  QTreeView& tree = TreeOf(view_);
  const QModelIndex at = view_.Model().ShownIndex(*this);
  if (selected && !view_.MultiSelect()) {
    tree.setCurrentIndex(at);
    return;
  }
  const QItemSelectionModel::SelectionFlags rows =
      view_.FullRowSelect() ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate;
  tree.selectionModel()->select(at, (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | rows);
}

void ListItem::EnsureVisible() { view_.Model().ScrollTo(*this); }

ListItemCollection::~ListItemCollection() = default;

void ListItemCollection::Renumber(std::size_t from) {
  for (std::size_t i = from; i < items_.size(); ++i) items_[i]->index_ = static_cast<int>(i);
}

ListItem& ListItemCollection::Add(std::int32_t index, const std::string& key, const std::string& text) {
  if (!key.empty() && by_key_.count(key) != 0) detail::RaiseKeyNotUnique();
  const std::int32_t at = index == -1 ? Count() : index - 1;
  if (at < 0 || at > Count()) detail::RaiseIndexOutOfBounds();
  auto made = std::make_unique<ListItem>(view_, key, text);
  ListItem& added = *made;
  ListModel& model = view_.Model();
  if (at == Count()) {
    added.index_ = at;
    items_.push_back(std::move(made));
    model.Appended();
  } else {
    model.BeginInsert(at);
    items_.insert(items_.begin() + at, std::move(made));
    Renumber(static_cast<std::size_t>(at));
    model.EndInsert();
  }
  if (!key.empty()) by_key_.emplace(key, &added);
  return added;
}

void ListItemCollection::Remove(std::int32_t index) {
  ListItem& item = (*this)(index);
  ListModel& model = view_.Model();
  model.BeginRemove(item);
  if (!item.Key().empty()) by_key_.erase(item.Key());
  items_.erase(items_.begin() + (index - 1));
  Renumber(static_cast<std::size_t>(index - 1));
  model.EndRemove();
}

void ListItemCollection::Remove(const std::string& key) { Remove((*this)(key).Index()); }

void ListItemCollection::Clear() {
  view_.Model().Reset([&] {
    items_.clear();
    by_key_.clear();
  });
}

ListItem& ListItemCollection::operator()(std::int32_t index) const {
  if (index < 1 || index > Count()) detail::RaiseIndexOutOfBounds();
  return *items_[static_cast<std::size_t>(index - 1)];
}

ListItem& ListItemCollection::operator()(const std::string& key) const {
  const auto found = by_key_.find(key);
  if (key.empty() || found == by_key_.end()) detail::RaiseElementNotFound();
  return *found->second;
}

}  // namespace platform::ui
