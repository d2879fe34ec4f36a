/*
 * Routes the program's questions to a person through one installed service, which starts as a
 * silent one that answers at once. The free functions MsgBox and InputBox replace an empty title
 * with the program title before they call it. A box witness, while set, takes message boxes ahead
 * of the service; input boxes still reach the service.
 */
#include "platform/app/interaction.h"

#include "platform/app/program_identity.h"

#include <utility>

namespace platform::app {
namespace {

class SilentInteraction final : public Interaction {
 public:
  // Gives the first button of each set: YesNoCancel gives Yes, RetryCancel gives Retry, and the
  // two sets that start with OK reach the final return.
  Answer MessageBox(const std::string&, Buttons buttons, Icon, const std::string&) override {
    switch (buttons) {
      case Buttons::YesNo:
      case Buttons::YesNoCancel: return Answer::Yes;
      case Buttons::RetryCancel: return Answer::Retry;
      case Buttons::OK:
      case Buttons::OKCancel: break;
    }
    return Answer::OK;
  }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override {
    return "";
  }
  std::string OpenFileName(const FileRequest&) override { return ""; }
  std::string SaveFileName(const FileRequest&) override { return ""; }
  bool PrinterSetup() override { return false; }
  int PopupMenuChoice(const std::vector<MenuEntry>&, const ScreenArea&) override { return -1; }
  std::optional<std::string> EditLabel(const std::string&, const ScreenArea&) override {
    return std::nullopt;
  }
  bool ModalWindowShown(const std::string&) override { return false; }
};

std::shared_ptr<Interaction>& Installed() {
  static std::shared_ptr<Interaction> service = std::make_shared<SilentInteraction>();
  return service;
}

std::string TitleOrProgramTitle(const std::string& title) {
  return title.empty() ? Identity().title : title;
}

BoxWitness& Witness() {
  static BoxWitness witness;
  return witness;
}

}  // namespace

Interaction& CurrentInteraction() { return *Installed(); }

// Null puts a fresh silent service in place, so CurrentInteraction still has an object to
// dereference. The previous service lives on only while someone holds a pointer to it, such as the
// one returned.
std::shared_ptr<Interaction> InstallInteraction(std::shared_ptr<Interaction> service) {
  auto previous = Installed();
  Installed() = service ? std::move(service) : std::make_shared<SilentInteraction>();
  return previous;
}

void SetBoxWitness(BoxWitness witness) { Witness() = std::move(witness); }

Answer MsgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) {
  if (const BoxWitness& witness = Witness()) {
    witness(TitleOrProgramTitle(title), text);
    // A temporary silent service supplies the first button, so the installed service never sees
    // the box.
    return SilentInteraction().MessageBox(text, buttons, Icon::None, title);
  }
  return CurrentInteraction().MessageBox(text, buttons, icon, TitleOrProgramTitle(title));
}

std::string InputBox(const std::string& prompt, const std::string& title,
                     const std::string& default_text) {
  return CurrentInteraction().InputBox(prompt, TitleOrProgramTitle(title), default_text);
}

}  // namespace platform::app
