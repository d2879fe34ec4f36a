#pragma once
// Positions of the items of combo and list boxes, checked as the language checks them.

#include <cstdint>

namespace platform::ui::detail {

// Where AddItem may insert: -1 (at the end) or 0 .. count. Error 5 otherwise.
int InsertPosition(std::int16_t position, int count);
// An existing item: 0 .. count - 1. Error 381 otherwise.
int ItemPosition(std::int16_t position, int count);
// A ListIndex: -1 .. count - 1. Error 380 otherwise.
int ChosenPosition(std::int16_t position, int count);

}  // namespace platform::ui::detail
