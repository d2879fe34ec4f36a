#pragma once
// The Qt side of the list view.

#include "platform/ui/list_view.h"

#include <QTreeWidget>

namespace platform::ui::detail {

struct RowItem {
  QTreeWidgetItem* item;
};

ListItem* ListItemOf(const QTreeWidgetItem* item);

}  // namespace platform::ui::detail
