#pragma once
// The common dialogs of a form: file open and save, printer set-up. They go through the
// interaction service, so tests answer them from their script.
//
// The settings made before a showing serve that showing only: once the dialog has closed,
// each is back to its default, so that a later use of the form's dialog never shows the
// title, folder, filter or file name of an earlier one, nor takes its cancel for an error.
// FileName then reads the path chosen, "" after a cancel.

#include "platform/ui/control.h"

#include <string>

namespace platform::ui {

class CommonDialog : public Member {
 public:
  CommonDialog(Container& parent, std::string name, std::int16_t index = -1);

  std::string DialogTitle;
  std::string InitDir;  // Windows form
  std::string Filter;   // "Label|pattern|Label|pattern"
  std::int16_t FilterIndex = 1;
  std::string DefaultExt;
  // When set, a cancelled dialog throws platform::vb::Error 32755.
  bool CancelError = false;

  // The name proposed before a showing; the full path chosen (Windows form) after it.
  const std::string& FileName() const { return file_name_; }
  void FileName(std::string name);

  void ShowOpen();
  void ShowSave();
  void ShowPrinter();

 private:
  void ShowFile(bool save);
  // Puts every setting back to its default; true when a cancel is to be raised.
  bool Settings_Used();

  std::string file_name_;
  bool proposed_ = false;  // file_name_ was set for the next showing
};

}  // namespace platform::ui
