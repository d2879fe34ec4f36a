#pragma once
// Where a list view keeps its rows and their sub-items: in pools, so that a fill of many
// rows allocates a block now and then rather than an object per row and per cell.

#include "object_pool.h"
#include "platform/ui/list_view.h"

namespace platform::ui::detail {

class ListStore {
 public:
  ObjectPool<ListItem> items;
  ObjectPool<ListSubItem, 4096> subitems;
};

}  // namespace platform::ui::detail
