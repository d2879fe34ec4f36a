#pragma once
// Folder list: the current folder (Path, Windows form without final "\" except for a
// root) with its parents above it and its sub-folders below. Setting Path, by the user
// (double click on a folder) or by the program, raises OnChange.

#include "platform/ui/control.h"

#include <string>
#include <vector>

namespace platform::ui {

class DirListBox : public Control {
 public:
  DirListBox(Container& parent, std::string name, std::int16_t index = -1);

  const std::string& Path() const { return path_; }
  void Path(const std::string& path);  // Error 76 for a folder that does not exist
  // The sub-folders of Path (full paths), from 0.
  std::int16_t ListCount() const { return static_cast<std::int16_t>(subfolders_.size()); }
  std::string List(std::int16_t position) const;
  std::int16_t ListIndex() const { return list_index_; }
  void ListIndex(std::int16_t position);  // -1: Path itself

  std::function<void()> OnChange;
  std::function<void()> OnClick;

 private:
  void Fill();

  std::string path_;
  std::vector<std::string> parents_;
  std::vector<std::string> subfolders_;
  std::int16_t list_index_ = -1;
};

}  // namespace platform::ui
