#pragma once
// Drive list: the drive letters that lead somewhere on this machine ("d:"). Setting
// Drive, by the user or by the program, raises OnChange.

#include "platform/ui/control.h"

#include <string>
#include <vector>

namespace platform::ui {

class DriveListBox : public Control {
 public:
  DriveListBox(Container& parent, std::string name, std::int16_t index = -1);

  // "d:"; Error 68 for a drive that does not exist.
  std::string Drive() const;
  void Drive(const std::string& drive);
  std::int16_t ListCount() const { return static_cast<std::int16_t>(drives_.size()); }
  std::string List(std::int16_t position) const;
  std::int16_t ListIndex() const { return current_; }

  std::function<void()> OnChange;

 private:
  std::vector<std::string> drives_;
  std::int16_t current_ = -1;
};

}  // namespace platform::ui
