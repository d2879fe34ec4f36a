#pragma once
// Progress bar, Value from Min to Max (0 to 100 unless set).

#include "platform/ui/control.h"

namespace platform::ui {

class ProgressBar : public Control {
 public:
  ProgressBar(Container& parent, std::string name, std::int16_t index = -1);

  float Value() const { return value_; }
  void Value(float value);  // Error 380 outside Min .. Max
  float Min() const { return min_; }
  float Max() const { return max_; }
  void Min(float value);
  void Max(float value);

 private:
  void Show();

  float value_ = 0;
  float min_ = 0;
  float max_ = 100;
};

}  // namespace platform::ui
