#pragma once
// Combo box. Items are numbered from 0; ListIndex -1 means no item.
// OnClick: an item was chosen, by the user or by ListIndex (or Text of a list combo).
// OnChange: the edit text changed, typed or set by Text (editable combos only).

#include "platform/ui/control.h"

namespace platform::ui {

enum ComboStyle : std::int16_t { vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2 };

class ComboBox : public Control {
 public:
  ComboBox(Container& parent, std::string name, std::int16_t index = -1,
           ComboStyle style = vbComboDropdown);
  ~ComboBox() override;

  std::int16_t Style() const { return style_; }

  // Inserts at `position`, or appends when it is -1. Error 5 for a position beyond the end.
  void AddItem(const std::string& text, std::int16_t position = -1);
  void RemoveItem(std::int16_t position);
  void Clear();
  std::int16_t ListCount() const;
  std::string List(std::int16_t position) const;  // "" outside the list
  void List(std::int16_t position, const std::string& text);
  std::int32_t ItemData(std::int16_t position) const;
  void ItemData(std::int16_t position, std::int32_t value);

  std::int16_t ListIndex() const;
  void ListIndex(std::int16_t position);  // Error 380 outside -1 .. ListCount - 1

  // The edit text; for a list combo the chosen item's text, and setting it chooses the
  // item of that text (Error 383 when there is none).
  std::string Text() const;
  void Text(const std::string& text);

  std::int32_t BackColor() const;
  void BackColor(std::int32_t color);
  bool Locked() const { return locked_; }
  void Locked(bool locked);

  std::function<void()> OnChange;
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;

  void MouseAction(int kind, std::int16_t button, float x, float y) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::int16_t style_;
  bool locked_ = false;
};

}  // namespace platform::ui
