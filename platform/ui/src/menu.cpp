/*
 * Links menus into a tree by plain pointers that own nothing: a sub-menu joins its parent's items
 * when built and leaves them when destroyed.
 */
#include "platform/ui/menu.h"

#include "platform/ui/form.h"

#include <algorithm>
#include <utility>

namespace platform::ui {

Menu::Menu(Form& form, std::string name, std::int16_t index, std::string caption)
    : Member(form, std::move(name), index), caption_(std::move(caption)) {}

Menu::Menu(Menu& parent, std::string name, std::int16_t index, std::string caption)
    : Member(parent.ParentForm(), std::move(name), index), parent_(&parent), caption_(std::move(caption)) {
  parent.items_.push_back(this);
}

Menu::~Menu() {
  // Items may outlive their parent; with the pointer cleared they no longer reach into its list
  // when destroyed.
  for (Menu* item : items_) item->parent_ = nullptr;
  if (parent_ != nullptr) {
    auto& siblings = parent_->items_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

}  // namespace platform::ui
