#pragma once
// Command button: caption and picture, OnClick. Value(true) clicks it from code.

#include "platform/ui/control.h"
#include "platform/ui/picture.h"

namespace platform::ui {

class CommandButton : public Control {
 public:
  CommandButton(Container& parent, std::string name, std::int16_t index = -1);

  std::string Caption() const;
  void Caption(const std::string& text);
  void Picture(const ui::Picture& picture);
  void Value(bool pressed);

  std::function<void()> OnClick;
};

}  // namespace platform::ui
