/*
 * Shows the file and printer dialogs through the current interaction service, with settings that
 * serve for one call. ShowFile builds the request, asks the user, and has Settings_Used put the
 * settings back to their defaults. Only the chosen name is kept afterwards.
 */
#include "platform/ui/common_dialog.h"

#include "platform/app/interaction.h"
#include "platform/ui/form.h"
#include "platform/vb/error.h"

#include <utility>

namespace platform::ui {
namespace {

[[noreturn]] void RaiseCancel() { throw vb::Error(32755, "Annulation sélectionnée."); }

}  // namespace

CommonDialog::CommonDialog(Container& parent, std::string name, std::int16_t index)
    : Member(parent.ContainerForm(), std::move(name), index) {}

void CommonDialog::FileName(std::string name) {
  file_name_ = std::move(name);
  // A name left by an earlier choice is not proposed again, only one set since.
  proposed_ = true;
}

bool CommonDialog::Settings_Used() {
  const bool raise = CancelError;
  DialogTitle.clear();
  InitDir.clear();
  Filter.clear();
  FilterIndex = 1;
  DefaultExt.clear();
  CancelError = false;
  file_name_.clear();
  proposed_ = false;
  return raise;
}

void CommonDialog::ShowFile(bool save) {
  const app::FileRequest request{DialogTitle, InitDir, proposed_ ? file_name_ : "", Filter, FilterIndex, DefaultExt};
  app::Interaction& person = app::CurrentInteraction();
  const std::string chosen = save ? person.SaveFileName(request) : person.OpenFileName(request);
  const bool raise = Settings_Used();
  file_name_ = chosen;
  // An empty name means that the user gave up; the settings are already reset when the error
  // leaves.
  if (chosen.empty() && raise) RaiseCancel();
}

void CommonDialog::ShowOpen() { ShowFile(false); }

void CommonDialog::ShowSave() { ShowFile(true); }

void CommonDialog::ShowPrinter() {
  const bool confirmed = app::CurrentInteraction().PrinterSetup();
  // Settings_Used stands first so that the reset happens whatever the answer was.
  if (Settings_Used() && !confirmed) RaiseCancel();
}

}  // namespace platform::ui
