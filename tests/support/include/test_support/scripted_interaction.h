#pragma once
// Answers the program's boxes and dialogs from a script, in order. A box that the script
// does not expect, or an expected one that never came, fails the test.
//
//   test_support::ScriptedInteraction boxes;  // installed until it goes out of scope
//   boxes.ExpectBox("Ouverture du Catalogue impossible.");
//   boxes.ExpectBoxStartingWith("FileOpener : ", Answer::OK);
//   boxes.ExpectOpenFile("C:\\DATA\\X.CAT");
//   boxes.ExpectMenuChoice("Nouvelle Famille");
//
// Modal windows of the program are driven by actions registered per window name; each
// showing of the window runs the next actions registered for it (they usually end by
// closing the window). A modal window shown without actions fails the test.
//
//   boxes.WhenShown("feuil_impression", [&] { dialog.Unload(); });

#include "platform/app/interaction.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test_support {

struct ShownBox {
  std::string text;
  std::string title;
  platform::app::Buttons buttons;
  platform::app::Icon icon;
};

class ScriptedInteraction {
 public:
  ScriptedInteraction();
  ~ScriptedInteraction();  // checks that every expectation was used, then uninstalls
  ScriptedInteraction(const ScriptedInteraction&) = delete;
  ScriptedInteraction& operator=(const ScriptedInteraction&) = delete;

  ScriptedInteraction& ExpectBox(const std::string& text,
                                 platform::app::Answer answer = platform::app::Answer::OK);
  ScriptedInteraction& ExpectBoxStartingWith(const std::string& prefix,
                                             platform::app::Answer answer = platform::app::Answer::OK);
  ScriptedInteraction& ExpectInput(const std::string& prompt, const std::string& reply);
  // The path chosen (Windows form); "" cancels the dialog.
  ScriptedInteraction& ExpectOpenFile(const std::string& reply);
  ScriptedInteraction& ExpectSaveFile(const std::string& reply);
  ScriptedInteraction& ExpectPrinterSetup(bool confirm = true);
  // Chooses the entry of that caption (the test fails when it is missing or disabled);
  // an empty caption dismisses the menu.
  ScriptedInteraction& ExpectMenuChoice(const std::string& caption);
  // The new text of an in-place label edit; ExpectLabelEditAbandoned for Escape.
  ScriptedInteraction& ExpectLabelEdit(const std::string& new_text);
  ScriptedInteraction& ExpectLabelEditAbandoned();
  ScriptedInteraction& WhenShown(const std::string& window_name, std::function<void()> actions);

  // Every box shown so far, expected or not, with its title, buttons and icon.
  const std::vector<ShownBox>& Shown() const;
  // The file dialogs and pop-up menus shown so far, as they were asked.
  const std::vector<platform::app::FileRequest>& FileRequests() const;
  const std::vector<std::vector<platform::app::MenuEntry>>& Menus() const;
  // Fails the test when an expectation is left; forgets the rest.
  void VerifyAndClear();

 private:
  class Service;
  std::shared_ptr<Service> service_;
  std::shared_ptr<platform::app::Interaction> previous_;
};

}  // namespace test_support
