#pragma once
// While a suite folder is built nobody answers boxes: each box the store or the file layer
// shows is kept as a fault of the build. Questions are answered No, so that nothing is
// recreated or replaced behind the tool's back.

#include "platform/app/interaction.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace demo {

class Boites_Rapportees final : public platform::app::Interaction {
 public:
  platform::app::Answer MessageBox(const std::string& text, platform::app::Buttons buttons, platform::app::Icon icon,
                                   const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title, const std::string& default_text) override;
  std::string OpenFileName(const platform::app::FileRequest& request) override;
  std::string SaveFileName(const platform::app::FileRequest& request) override;
  bool PrinterSetup() override { return false; }
  int PopupMenuChoice(const std::vector<platform::app::MenuEntry>&, const platform::app::ScreenArea&) override {
    return -1;
  }
  std::optional<std::string> EditLabel(const std::string&, const platform::app::ScreenArea&) override {
    return std::nullopt;
  }
  bool ModalWindowShown(const std::string&) override { return false; }

  // The boxes shown since the last call, "title : text" each; the list is emptied.
  std::vector<std::string> Relever();

 private:
  std::vector<std::string> boites_;
};

// Installs a recorder for the life of the object and puts the previous service back.
class Boites_Installees {
 public:
  Boites_Installees();
  ~Boites_Installees();
  Boites_Installees(const Boites_Installees&) = delete;
  Boites_Installees& operator=(const Boites_Installees&) = delete;
  Boites_Rapportees& boites() { return *boites_; }

 private:
  std::shared_ptr<Boites_Rapportees> boites_;
  std::shared_ptr<platform::app::Interaction> precedente_;
};

}  // namespace demo
