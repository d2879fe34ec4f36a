#pragma once
// Date picker: a date (serial day number, platform/vb/dates.h) shown in a custom format
// ("dd/MM/yyyy": day, month, year). OnChange is raised when the user changes the date.

#include "platform/ui/control.h"

#include <string>

namespace platform::ui {

class DatePicker : public Control {
 public:
  DatePicker(Container& parent, std::string name, std::int16_t index = -1);

  double Value() const;
  void Value(double date);
  std::string CustomFormat() const;
  void CustomFormat(const std::string& format);

  std::function<void()> OnChange;

 private:
  bool setting_ = false;
};

}  // namespace platform::ui
