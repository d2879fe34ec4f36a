#include "platform/ui/common_dialog.h"

#include "platform/app/interaction.h"
#include "platform/ui/form.h"
#include "platform/vb/error.h"

namespace platform::ui {
namespace {

[[noreturn]] void RaiseCancel() { throw vb::Error(32755, "Annulation sélectionnée."); }

}  // namespace

CommonDialog::CommonDialog(Container& parent, std::string name, std::int16_t index)
    : Member(parent.ContainerForm(), std::move(name), index) {}

void CommonDialog::ShowOpen() {
  const std::string chosen = app::CurrentInteraction().OpenFileName(
      {DialogTitle, InitDir, FileName, Filter, FilterIndex, DefaultExt});
  if (chosen.empty()) {
    if (CancelError) RaiseCancel();
    return;
  }
  FileName = chosen;
}

void CommonDialog::ShowSave() {
  const std::string chosen = app::CurrentInteraction().SaveFileName(
      {DialogTitle, InitDir, FileName, Filter, FilterIndex, DefaultExt});
  if (chosen.empty()) {
    if (CancelError) RaiseCancel();
    return;
  }
  FileName = chosen;
}

void CommonDialog::ShowPrinter() {
  if (!app::CurrentInteraction().PrinterSetup() && CancelError) RaiseCancel();
}

}  // namespace platform::ui
