// Main of every test program: a box, dialog, menu or modal window that no test expects
// fails the test that shows it, and so does an end of the program before the test's end.

#include "platform/app/interaction.h"
#include "test_support/exit_guard.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::app::FileRequest;
using platform::app::MenuEntry;
using platform::app::ScreenArea;

// ADD_FAILURE marks the running test as failed without leaving the function, so each override
// still returns a value at once. The test then runs on to its end instead of waiting for a person,
// and may report several unexpected windows in one run.
class FailingInteraction final : public platform::app::Interaction {
 public:
  platform::app::Answer MessageBox(const std::string& text, platform::app::Buttons,
                                   platform::app::Icon, const std::string& title) override {
    ADD_FAILURE() << "box without a script: \"" << text << "\" (title \"" << title << "\")";
    return platform::app::Answer::Cancel;
  }
  std::string InputBox(const std::string& prompt, const std::string&, const std::string&) override {
    ADD_FAILURE() << "input box without a script: \"" << prompt << "\"";
    return "";
  }
  std::string OpenFileName(const FileRequest& request) override {
    ADD_FAILURE() << "open dialog without a script: \"" << request.title << "\"";
    return "";
  }
  std::string SaveFileName(const FileRequest& request) override {
    ADD_FAILURE() << "save dialog without a script: \"" << request.title << "\"";
    return "";
  }
  bool PrinterSetup() override {
    ADD_FAILURE() << "printer set-up without a script";
    return false;
  }
  int PopupMenuChoice(const std::vector<MenuEntry>& entries, const ScreenArea&) override {
    ADD_FAILURE() << "pop-up menu without a script (" << entries.size() << " entries)";
    return -1;
  }
  std::optional<std::string> EditLabel(const std::string& text, const ScreenArea&) override {
    ADD_FAILURE() << "label edit without a script: \"" << text << "\"";
    // No value at all, which the caller can tell from a label edited to an empty string.
    return std::nullopt;
  }
  bool ModalWindowShown(const std::string& window_name) override {
    ADD_FAILURE() << "modal window without a script: " << window_name;
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Takes the options GoogleTest knows out of argc and argv, and has to come before RUN_ALL_TESTS.
  testing::InitGoogleTest(&argc, argv);
  // Installed before the first test, so that a test which installs no interaction of its own meets
  // the failing one.
  platform::app::InstallInteraction(std::make_shared<FailingInteraction>());
  test_support::GuardExits();
  // The result is 0 only when the tests passed, and it becomes the exit status of the program.
  return RUN_ALL_TESTS();
}
