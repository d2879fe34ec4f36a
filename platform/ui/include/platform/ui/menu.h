#pragma once
// Menus: a top-level menu of a form (never shown on a menu bar here) holds items, which
// may hold items in turn. An item whose caption is "-" is a separator. The form's
// PopupMenu shows a menu's visible items and raises the chosen item's OnClick.

#include "platform/ui/member.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::ui {

class Form;

class Menu : public Member {
 public:
  Menu(Form& form, std::string name, std::int16_t index = -1, std::string caption = "");
  Menu(Menu& parent, std::string name, std::int16_t index = -1, std::string caption = "");
  ~Menu() override;

  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& caption) { caption_ = caption; }
  bool Separator() const { return caption_ == "-"; }
  bool Enabled() const { return enabled_; }
  void Enabled(bool enabled) { enabled_ = enabled; }
  bool Visible() const { return visible_; }
  void Visible(bool visible) { visible_ = visible; }
  bool Checked() const { return checked_; }
  void Checked(bool checked) { checked_ = checked; }

  Menu* ParentMenu() const { return parent_; }
  const std::vector<Menu*>& Items() const { return items_; }

  std::function<void()> OnClick;

 private:
  Menu* parent_ = nullptr;
  std::vector<Menu*> items_;
  std::string caption_;
  bool enabled_ = true;
  bool visible_ = true;
  bool checked_ = false;
};

}  // namespace platform::ui
