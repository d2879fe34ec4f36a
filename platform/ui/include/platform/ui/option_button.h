#pragma once
// Option button: one of the option buttons of a container is on. Selecting one, by the
// user or by Value(true), raises its OnClick and turns the others off.

#include "platform/ui/control.h"

namespace platform::ui {

class OptionButton : public Control {
 public:
  OptionButton(Container& parent, std::string name, std::int16_t index = -1);

  std::string Caption() const;
  void Caption(const std::string& text);
  bool Value() const;
  void Value(bool on);
  std::int32_t BackColor() const;
  void BackColor(std::int32_t color);

  std::function<void()> OnClick;
};

}  // namespace platform::ui
