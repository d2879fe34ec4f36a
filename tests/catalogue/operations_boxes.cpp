/*
 * Stands in for the program's dialogs during fuzzing, so that no step waits for a user.
 * Constructing Boxes installs a service that answers at once and keeps the text of each message
 * box; destroying it puts the previous service back. OnlyQuestions judges the texts kept since its
 * last call and then empties them, so it has to run after each step whose boxes are to be told
 * apart.
 */
#include "operations_boxes.h"

#include <gtest/gtest.h>

namespace operations_fuzz {

using platform::app::Answer;
using platform::app::Buttons;

class Boxes::Service : public platform::app::Interaction {
 public:
  Answer MessageBox(const std::string& text, Buttons buttons, platform::app::Icon, const std::string&) override {
    shown.push_back(text);
    switch (buttons) {
      case Buttons::YesNo:
      case Buttons::YesNoCancel: return Answer::Yes;
      case Buttons::RetryCancel: return Answer::Cancel;
      default: return Answer::OK;
    }
  }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override { return ""; }
  std::string OpenFileName(const platform::app::FileRequest&) override { return ""; }
  std::string SaveFileName(const platform::app::FileRequest&) override { return ""; }
  bool PrinterSetup() override { return false; }
  int PopupMenuChoice(const std::vector<platform::app::MenuEntry>&, const platform::app::ScreenArea&) override { return -1; }
  std::optional<std::string> EditLabel(const std::string&, const platform::app::ScreenArea&) override { return std::nullopt; }
  bool ModalWindowShown(const std::string&) override { return false; }

  std::vector<std::string> shown;
};

// service_ is declared before previous_, so it exists by the time it is handed to
// InstallInteraction.
Boxes::Boxes() : service_(std::make_shared<Service>()), previous_(platform::app::InstallInteraction(service_)) {}

Boxes::~Boxes() { platform::app::InstallInteraction(previous_); }

bool Boxes::OnlyQuestions(std::ostream& log) {
  bool only = true;
  for (const std::string& text : service_->shown) {
    if (text.rfind("Attention, ", 0) == 0) continue;
    ADD_FAILURE() << "box shown: " << text;
    log << "box shown: " << text << "\n";
    only = false;
  }
  service_->shown.clear();
  return only;
}

}  // namespace operations_fuzz
