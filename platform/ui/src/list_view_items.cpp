/*
 * Keeps the rows of a list view and the sub-items in them. Items and sub-items come from pools in
 * the item collection's store, while the collections hold plain pointers in display order and hand
 * out references. Callers count from 1 and the vectors from 0. Changes are passed to the view's
 * model, which must hear of an insertion or removal both before and after the vector changes.
 */
#include "platform/ui/list_view.h"

#include "list_store.h"
#include "list_view_widget.h"
#include "ui_errors.h"
#include "widget_handle.h"

#include <QItemSelectionModel>

#include <algorithm>

namespace platform::ui {
namespace {

QTreeView& TreeOf(const ListView& view) { return detail::WidgetOf<QTreeView>(view); }

}  // namespace

ListSubItemCollection::~ListSubItemCollection() {
  // One pool serves the sub-items of the whole view, so the store must still exist when an item is
  // destroyed.
  auto& pool = item_.View().ListItems().store_->subitems;
  for (ListSubItem* subitem : subitems_) pool.Destroy(*subitem);
}

// Takes a position from 0 without checking it and does not tell the model, so callers check first
// and call ShowSubItems afterwards.
ListSubItem& ListSubItemCollection::Insert(std::size_t at, const std::string& key, const std::string& text) {
  ListView& view = item_.View();
  auto& pool = view.ListItems().store_->subitems;
  // Room for a sub-item per column at once, rather than growing to it.
  if (subitems_.capacity() == 0) subitems_.reserve(static_cast<std::size_t>(std::max(1, view.ColumnHeaders().Count() - 1)));
  ListSubItem& added = pool.Make(key, text);
  try {
    subitems_.insert(subitems_.begin() + static_cast<std::ptrdiff_t>(at), &added);
  } catch (...) {
    // The vector can throw while growing; without this the new sub-item would stay in the pool
    // with nothing pointing to it.
    pool.Destroy(added);
    throw;
  }
  return added;
}

ListSubItem& ListSubItemCollection::Add(std::int16_t index, const std::string& key, const std::string& text) {
  // With 3 sub-items, -1 and 4 both give 3, the end; 1 gives 0, the front; 0 and 5 give -1 and 4,
  // which are refused.
  const int at = index == -1 ? Count() : index - 1;
  if (at < 0 || at > Count()) detail::RaiseIndexOutOfBounds();
  ListSubItem& added = Insert(static_cast<std::size_t>(at), key, text);
  item_.ShowSubItems();
  return added;
}

ListSubItem& ListSubItemCollection::Add(std::int16_t index, const std::string& key,
                                        std::shared_ptr<const DeferredTexts> texts, std::int32_t item) {
  // No text is fetched here: ListSubItem::Text asks the shared source for it on the first read.
  ListSubItem& added = Add(index, key, "");
  added.texts_ = std::move(texts);
  added.text_item_ = item;
  return added;
}

ListSubItem& ListSubItemCollection::operator()(std::int16_t index) const {
  if (index < 1 || index > Count()) detail::RaiseIndexOutOfBounds();
  return *subitems_[static_cast<std::size_t>(index - 1)];
}

const std::string& ListSubItem::Text() const {
  // The first read keeps the text and lets go of the source, so later reads return the kept copy.
  if (texts_ != nullptr) {
    text_ = texts_->Text(text_item_);
    texts_.reset();
  }
  return text_;
}

ListItem::ListItem(ListView& view, std::string key, std::string text)
    : view_(view), key_(std::move(key)), text_(std::move(text)) {}

ListItem::~ListItem() = default;

void ListItem::Text(const std::string& text) {
  text_ = text;
  view_.Model().RowChanged(*this);
}

std::string ListItem::SubItems(std::int16_t index) const {
  // One column shows the item's own text, so 4 columns allow indexes 1 to 3. A sub-item not yet
  // added reads as empty and is not created.
  if (index < 1 || index >= view_.ColumnHeaders().Count()) detail::RaiseInvalidPropertyValue();
  return index <= subitems_.Count() ? subitems_(index).Text() : "";
}

void ListItem::SubItems(std::int16_t index, const std::string& text) {
  if (index < 1 || index >= view_.ColumnHeaders().Count()) detail::RaiseInvalidPropertyValue();
  while (subitems_.Count() < index) subitems_.Insert(subitems_.subitems_.size(), "", "");
  ListSubItem& subitem = subitems_(index);
  subitem.text_ = text;
  // A source left in place would overwrite the new text on the next read.
  subitem.texts_.reset();
  ShowSubItems();
}

void ListItem::ShowSubItems() { view_.Model().RowChanged(*this); }

bool ListItem::Selected() const {
  // ShownIndex publishes pending rows first, so a row just appended already has an index the view
  // knows.
  return TreeOf(view_).selectionModel()->isSelected(view_.Model().ShownIndex(*this));
}

void ListItem::Selected(bool selected) {
  QTreeView& tree = TreeOf(view_);
  const QModelIndex at = view_.Model().ShownIndex(*this);
  // Making the row current also moves the selection to it, which drops the previous one.
  if (selected && !view_.MultiSelect()) {
    tree.setCurrentIndex(at);
    return;
  }
  // NoUpdate is zero, so combining it with the flag below adds nothing and only the one cell
  // changes.
  const QItemSelectionModel::SelectionFlags rows =
      view_.FullRowSelect() ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate;
  tree.selectionModel()->select(at, (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | rows);
}

void ListItem::EnsureVisible() { view_.Model().ScrollTo(*this); }

ListItemCollection::ListItemCollection(ListView& view) : view_(view), store_(std::make_unique<detail::ListStore>()) {}

// The view clears its rows first, while its model is there to hear of it.
ListItemCollection::~ListItemCollection() {
  // Must run before store_ goes, because each item's destruction returns its sub-items through the
  // view to that store.
  for (ListItem* item : items_) store_->items.Destroy(*item);
}

void ListItemCollection::Renumber(std::size_t from) {
  for (std::size_t i = from; i < items_.size(); ++i) items_[i]->index_ = static_cast<int>(i);
}

ListItem& ListItemCollection::Add(std::int32_t index, const std::string& key, const std::string& text) {
  const std::size_t hash = detail::KeyIndex<ListItem>::Hash(key);
  // Items without a key are neither compared nor indexed, so there may be many of them.
  if (!key.empty() && by_key_.Find(key, hash) != nullptr) detail::RaiseKeyNotUnique();
  const std::int32_t at = index == -1 ? Count() : index - 1;
  if (at < 0 || at > Count()) detail::RaiseIndexOutOfBounds();
  ListItem& added = store_->items.Make(view_, key, text);
  ListModel& model = view_.Model();
  try {
    // An append moves no other row, so it needs no renumbering and the model can publish many at
    // once.
    if (at == Count()) {
      added.index_ = at;
      items_.push_back(&added);
      model.Appended();
    } else {
      model.BeginInsert(at);
      items_.insert(items_.begin() + at, &added);
      // Numbers must be right before EndInsert, when the view may ask for rows again.
      Renumber(static_cast<std::size_t>(at));
      model.EndInsert();
    }
  } catch (...) {
    store_->items.Destroy(added);
    throw;
  }
  if (!key.empty()) by_key_.Insert(&added, hash);
  return added;
}

void ListItemCollection::Remove(std::int32_t index) {
  ListItem& item = (*this)(index);
  ListModel& model = view_.Model();
  model.BeginRemove(item);
  // The key is read from the item, so this has to come before the item is destroyed.
  if (!item.Key().empty()) by_key_.Erase(item.Key());
  items_.erase(items_.begin() + (index - 1));
  store_->items.Destroy(item);
  // Removing index 2 of 4 renumbers from position 1: the former third and fourth items get 1 and
  // 2.
  Renumber(static_cast<std::size_t>(index - 1));
  model.EndRemove();
}

void ListItemCollection::Remove(const std::string& key) { Remove((*this)(key).Index()); }

void ListItemCollection::Clear() {
  view_.Model().Reset([&] {
    // Items go before either pool is reset, since destroying them still hands sub-items back.
    for (ListItem* item : items_) store_->items.Destroy(*item);
    items_.clear();
    by_key_.Clear();
    store_->items.Reset();
    store_->subitems.Reset();
  });
}

ListItem& ListItemCollection::operator()(std::int32_t index) const {
  if (index < 1 || index > Count()) detail::RaiseIndexOutOfBounds();
  return *items_[static_cast<std::size_t>(index - 1)];
}

ListItem& ListItemCollection::operator()(const std::string& key) const {
  ListItem* found = key.empty() ? nullptr : by_key_.Find(key);
  if (found == nullptr) detail::RaiseElementNotFound();
  return *found;
}

}  // namespace platform::ui
