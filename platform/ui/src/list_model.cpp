/*
 * Feeds a QTreeView from the list's own items and columns, read on demand and not copied. shown_
 * counts the rows the view has been told of; it may lag behind the items, because appended rows
 * are announced together by a queued Publish. Insertions, removals and resets publish first, so
 * that view and items agree before the next change. A Begin call must come before the items change
 * and its End call after.
 */
#include "list_view_widget.h"

#include "text.h"

#include <QItemSelectionModel>

#include <algorithm>

namespace platform::ui {

Qt::Alignment AlignmentOf(std::int16_t alignment) {
  switch (alignment) {
    case lvwColumnRight: return Qt::AlignRight | Qt::AlignVCenter;
    case lvwColumnCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// The view becomes the model's QObject parent and deletes it.
ListModel::ListModel(ListView& list, QTreeView& view) : QAbstractTableModel(&view), list_(list), view_(view) {}

int ListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shown_; }

int ListModel::columnCount(const QModelIndex& parent) const {
  // Without headers one column remains, so that the items' texts can still be shown.
  return parent.isValid() ? 0 : std::max<int>(1, list_.ColumnHeaders().Count());
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
  // A text cut by a narrow column is read whole under the mouse.
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  // Model rows count from 0, items from 1.
  const ListItem& item = list_.ListItems()(index.row() + 1);
  if (index.column() == 0) return detail::ToQt(item.Text());
  const auto sub = static_cast<std::int16_t>(index.column());
  // Column 0 is the item's own text and column n its sub-item n. An item with 2 sub-items leaves
  // column 3 blank.
  return sub <= item.ListSubItems().Count() ? detail::ToQt(item.ListSubItems()(sub).Text()) : QVariant();
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  auto& columns = list_.ColumnHeaders();
  if (orientation != Qt::Horizontal || section < 0 || section >= columns.Count()) return {};
  const ColumnHeader& column = columns(static_cast<std::int16_t>(section + 1));
  if (role == Qt::DisplayRole) return detail::ToQt(column.Text());
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(column.Alignment()));
  return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void ListModel::Appended() {
  // A loop that appends 1000 rows queues one Publish, not 1000.
  if (scheduled_) return;
  scheduled_ = true;
  QMetaObject::invokeMethod(this, [this] { Publish(); }, Qt::QueuedConnection);
}

void ListModel::Publish() {
  scheduled_ = false;
  const int count = list_.ListItems().Count();
  if (count > shown_) {
    const bool filled = shown_ == 0;
    // With 5 rows shown and 8 items, rows 5 to 7 are announced.
    beginInsertRows({}, shown_, count - 1);
    shown_ = count;
    endInsertRows();
    // The keys move from the first row of a table just filled.
    if (filled && !view_.currentIndex().isValid()) {
      // NoUpdate makes the row current without selecting it.
      view_.selectionModel()->setCurrentIndex(index(0, 0), QItemSelectionModel::NoUpdate);
    }
  }
  if (scroll_target_ != nullptr) {
    const ListItem* target = scroll_target_;
    // Every Publish uses up the target. BeginRemove relies on this: no pointer to the item about
    // to go is left behind.
    scroll_target_ = nullptr;
    view_.scrollTo(index(target->Index() - 1, 0));
  }
}

void ListModel::BeginInsert(int row) {
  Publish();
  beginInsertRows({}, row, row);
}

void ListModel::EndInsert() {
  ++shown_;
  endInsertRows();
}

// The item must still be in the list, as its row is taken from its Index.
void ListModel::BeginRemove(const ListItem& item) {
  Publish();
  beginRemoveRows({}, item.Index() - 1, item.Index() - 1);
}

void ListModel::EndRemove() {
  --shown_;
  endRemoveRows();
}

void ListModel::Reset(const std::function<void()>& change) {
  Publish();
  beginResetModel();
  // The change runs between the two reset calls, while the view holds no rows to be valid; the
  // count is then taken afresh.
  change();
  shown_ = list_.ListItems().Count();
  scroll_target_ = nullptr;
  endResetModel();
  view_.scrollToTop();
}

void ListModel::RowChanged(const ListItem& item) {
  const int row = item.Index() - 1;
  // A row not yet announced needs no signal: the view reads its current text once it is published.
  if (row >= shown_) return;
  Q_EMIT dataChanged(index(row, 0), index(row, columnCount({}) - 1), {Qt::DisplayRole});
}

void ListModel::HeaderChanged(int section) { Q_EMIT headerDataChanged(Qt::Horizontal, section, section); }

void ListModel::ScrollTo(const ListItem& item) {
  if (item.Index() - 1 < shown_) {
    view_.scrollTo(index(item.Index() - 1, 0));
  } else {
    // The view does not know this row yet, so the scroll waits for Publish.
    scroll_target_ = &item;
  }
}

QModelIndex ListModel::ShownIndex(const ListItem& item) {
  // index() gives an invalid index for a row past the shown ones, so the waiting rows are
  // announced first.
  Publish();
  return index(item.Index() - 1, 0);
}

}  // namespace platform::ui
