#pragma once
// List box. Items are numbered from 0; ListIndex -1 means no item. OnClick is raised when
// the current item changes, by the user or by ListIndex.

#include "platform/ui/control.h"

namespace platform::ui {

class ListBox : public Control {
 public:
  ListBox(Container& parent, std::string name, std::int16_t index = -1, bool multi_select = false);
  ~ListBox() override;

  void AddItem(const std::string& text, std::int16_t position = -1);
  void RemoveItem(std::int16_t position);
  void Clear();
  std::int16_t ListCount() const;
  std::string List(std::int16_t position) const;
  void List(std::int16_t position, const std::string& text);
  std::int32_t ItemData(std::int16_t position) const;
  void ItemData(std::int16_t position, std::int32_t value);

  std::int16_t ListIndex() const;
  void ListIndex(std::int16_t position);
  std::string Text() const;  // the current item's text
  bool Selected(std::int16_t position) const;
  void Selected(std::int16_t position, bool selected);

  std::int32_t BackColor() const;
  void BackColor(std::int32_t color);

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;

  void MouseAction(int kind, std::int16_t button, float x, float y) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::ui
