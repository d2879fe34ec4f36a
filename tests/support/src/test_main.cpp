// Main of every test program: a box that no test expects fails the test that shows it.

#include "platform/app/interaction.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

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
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  platform::app::InstallInteraction(std::make_shared<FailingInteraction>());
  return RUN_ALL_TESTS();
}
