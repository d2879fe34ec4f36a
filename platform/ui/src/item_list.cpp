/*
 * Checks a caller's position against the item count and returns it as an int, or raises an error.
 * With 3 items, an insertion at -1 becomes 3, while a choice of -1 stays -1.
 */
#include "item_list.h"

#include "ui_errors.h"
#include "platform/vb/error.h"

namespace platform::ui::detail {

int InsertPosition(std::int16_t position, int count) {
  if (position == -1) return count;
  if (position < 0 || position > count) RaiseInvalidCall();
  return position;
}

int ItemPosition(std::int16_t position, int count) {
  if (position < 0 || position >= count) throw vb::Error(381, "Index de tableau de propriétés incorrect");
  return position;
}

int ChosenPosition(std::int16_t position, int count) {
  if (position < -1 || position >= count) RaiseInvalidPropertyValue();
  return position;
}

}  // namespace platform::ui::detail
