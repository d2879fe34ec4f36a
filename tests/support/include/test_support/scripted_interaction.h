#pragma once
// Answers the program's boxes from a script, in order. A box that the script does not
// expect, or an expected box that never came, fails the test.
//
//   test_support::ScriptedInteraction boxes;  // installed until it goes out of scope
//   boxes.ExpectBox("Ouverture du Catalogue impossible.");
//   boxes.ExpectBoxStartingWith("FileOpener : ", Answer::OK);

#include "platform/app/interaction.h"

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

  // Every box shown so far, expected or not, with its title, buttons and icon.
  const std::vector<ShownBox>& Shown() const;
  // Fails the test when an expectation is left; forgets the rest.
  void VerifyAndClear();

 private:
  class Service;
  std::shared_ptr<Service> service_;
  std::shared_ptr<platform::app::Interaction> previous_;
};

}  // namespace test_support
