#pragma once
// Check box. OnClick is raised when the user ticks or clears it and also when the
// program changes Value, before the setter returns.

#include "platform/ui/control.h"

namespace platform::ui {

enum CheckValue : std::int16_t { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class CheckBox : public Control {
 public:
  CheckBox(Container& parent, std::string name, std::int16_t index = -1);

  std::string Caption() const;
  void Caption(const std::string& text);
  std::int16_t Value() const;
  void Value(std::int16_t value);  // Error 380 outside 0 to 2
  std::int32_t BackColor() const;
  void BackColor(std::int32_t color);

  std::function<void()> OnClick;
};

}  // namespace platform::ui
