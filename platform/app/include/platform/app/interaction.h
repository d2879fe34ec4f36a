#pragma once
// Every place where the program waits for a person goes through this service: the
// program installs the one that shows real dialogs, tests install a scripted one.

#include <memory>
#include <string>

namespace platform::app {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Stop, Question, Exclamation, Information };
// Numbered as the language numbers the answers of a message box.
enum class Answer { OK = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

class Interaction {
 public:
  virtual ~Interaction() = default;

  // Lines of `text` are broken by CR. `title` is never empty here (see MsgBox below).
  virtual Answer MessageBox(const std::string& text, Buttons buttons, Icon icon,
                            const std::string& title) = 0;

  // The text typed, "" on cancel.
  virtual std::string InputBox(const std::string& prompt, const std::string& title,
                               const std::string& default_text) = 0;
};

// The service in use. Before any is installed, a service that answers nothing: each box
// gets its default answer (the first button) and an input box "".
Interaction& CurrentInteraction();

// Installs a service for the rest of the run (or until the next call); returns the one
// that was in use, so that a test can put it back.
std::shared_ptr<Interaction> InstallInteraction(std::shared_ptr<Interaction> service);

// The language's MsgBox and InputBox: an empty title means the program title.
Answer MsgBox(const std::string& text, Buttons buttons = Buttons::OK, Icon icon = Icon::None,
              const std::string& title = "");
std::string InputBox(const std::string& prompt, const std::string& title = "",
                     const std::string& default_text = "");

}  // namespace platform::app
