#pragma once
// File list: the files of Path whose names match Pattern (several patterns separated by
// ";"), sorted by name. Setting ListIndex or FileName, by the user or the program, raises
// OnClick.

#include "platform/ui/control.h"

#include <string>
#include <vector>

namespace platform::ui {

class FileListBox : public Control {
 public:
  FileListBox(Container& parent, std::string name, std::int16_t index = -1);

  const std::string& Path() const { return path_; }
  void Path(const std::string& path);  // Error 76 for a folder that does not exist
  const std::string& Pattern() const { return pattern_; }
  void Pattern(const std::string& pattern);
  // The selected file's name, "" when none. Setting a name selects the entry of that name
  // (letter case ignored; none when absent); a name with a folder also sets Path.
  std::string FileName() const;
  void FileName(const std::string& name);

  std::int16_t ListCount() const { return static_cast<std::int16_t>(files_.size()); }
  std::string List(std::int16_t position) const;
  std::int16_t ListIndex() const { return list_index_; }
  void ListIndex(std::int16_t position);
  // Reads the folder again.
  void Refresh();

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void()> OnPathChange;
  std::function<void()> OnPatternChange;

  void MouseAction(int kind, std::int16_t button, float x, float y) override;

 private:
  void Select(std::int16_t position, bool raise);

  std::string path_;
  std::string pattern_ = "*.*";
  std::vector<std::string> files_;
  std::int16_t list_index_ = -1;
};

}  // namespace platform::ui
