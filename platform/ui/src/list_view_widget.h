#pragma once
// The Qt side of the list view: the item model over its rows. Rows appended since the
// last publication stay unknown to the view; Publish() makes them known with one
// insertion. Every other change is announced at once, after publishing what was pending.

#include "platform/ui/list_view.h"

#include <QAbstractTableModel>
#include <QTreeView>

#include <functional>

namespace platform::ui {

class ListModel final : public QAbstractTableModel {
 public:
  // The model belongs to the view that shows it.
  ListModel(ListView& list, QTreeView& view);

  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // A row was appended last.
  void Appended();
  void Publish();
  void BeginInsert(int row);
  void EndInsert();
  void BeginRemove(const ListItem& item);
  void EndRemove();
  // Rows or columns changed all at once.
  void Reset(const std::function<void()>& change);
  void RowChanged(const ListItem& item);
  void HeaderChanged(int section);
  // Scrolls the row into view, now or once it is published.
  void ScrollTo(const ListItem& item);
  // The row's index for the view, after publishing what was pending.
  QModelIndex ShownIndex(const ListItem& item);

 private:
  ListView& list_;
  QTreeView& view_;
  int shown_ = 0;
  bool scheduled_ = false;
  const ListItem* scroll_target_ = nullptr;
};

Qt::Alignment AlignmentOf(std::int16_t alignment);

}  // namespace platform::ui
