#pragma once
// The common dialogs of a form: file open and save, printer set-up. They go through the
// interaction service, so tests answer them from their script.

#include "platform/ui/control.h"

#include <string>

namespace platform::ui {

class CommonDialog : public Member {
 public:
  CommonDialog(Container& parent, std::string name, std::int16_t index = -1);

  std::string DialogTitle;
  std::string InitDir;       // Windows form
  std::string FileName;      // proposed before, chosen (full path, Windows form) after
  std::string Filter;        // "Label|pattern|Label|pattern"
  std::int16_t FilterIndex = 1;
  std::string DefaultExt;
  // When set, a cancelled dialog throws platform::vb::Error 32755.
  bool CancelError = false;

  void ShowOpen();
  void ShowSave();
  void ShowPrinter();
};

}  // namespace platform::ui
