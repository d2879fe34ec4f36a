#pragma once
// Every place where the program waits for a person goes through this service: the
// program installs the one that shows real dialogs, tests install a scripted one.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::app {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Stop, Question, Exclamation, Information };
// Numbered as the language numbers the answers of a message box.
enum class Answer { OK = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

// What a file open or save dialog is asked to show. Paths are in Windows form.
struct FileRequest {
  std::string title;           // "" for the system's own title
  std::string initial_folder;
  std::string file_name;       // proposed name
  std::string filter;          // "Label|pattern|Label|pattern"; "" shows every file
  int filter_index = 1;        // the entry of the filter shown first, from 1
  std::string default_extension;
};

// One entry of a pop-up menu.
struct MenuEntry {
  std::string caption;
  bool enabled = true;
  bool checked = false;
  bool separator = false;
};

// A place on the screen, in twips from its top-left corner.
struct ScreenArea {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

class Interaction {
 public:
  virtual ~Interaction() = default;

  // Lines of `text` are broken by CR. `title` is never empty here (see MsgBox below).
  virtual Answer MessageBox(const std::string& text, Buttons buttons, Icon icon,
                            const std::string& title) = 0;

  // The text typed, "" on cancel.
  virtual std::string InputBox(const std::string& prompt, const std::string& title,
                               const std::string& default_text) = 0;

  // The full path chosen (Windows form), "" on cancel.
  virtual std::string OpenFileName(const FileRequest& request) = 0;
  virtual std::string SaveFileName(const FileRequest& request) = 0;

  // The printer set-up dialog; true when the person confirmed it.
  virtual bool PrinterSetup() = 0;

  // A pop-up menu at `where` (its top-left corner); the index of the entry chosen, or -1
  // when the menu was dismissed.
  virtual int PopupMenuChoice(const std::vector<MenuEntry>& entries, const ScreenArea& where) = 0;

  // In-place editing of a tree node's text over `where`; nothing when abandoned.
  virtual std::optional<std::string> EditLabel(const std::string& text, const ScreenArea& where) = 0;

  // A window of the program has just been shown modally. True: a person uses it, and the
  // window runs until it is closed. False: the service has done all it will do with it
  // (tests run their registered actions here), and a window still open is closed.
  virtual bool ModalWindowShown(const std::string& window_name) = 0;
};

// The service in use. Before any is installed, a service that answers nothing: each box
// gets its default answer (the first button), an input box and a file dialog "", a menu
// and a label edit nothing, and a modal window is closed at once.
Interaction& CurrentInteraction();

// Installs a service for the rest of the run (or until the next call); returns the one
// that was in use, so that a test can put it back.
std::shared_ptr<Interaction> InstallInteraction(std::shared_ptr<Interaction> service);

// For tests of a running program, set by the test's build of it: while a witness is set,
// every message box is handed to it (title, text) and gets its first button without being
// shown. The programs themselves never set one.
using BoxWitness = std::function<void(const std::string& title, const std::string& text)>;
void SetBoxWitness(BoxWitness witness);

// The language's MsgBox and InputBox: an empty title means the program title.
Answer MsgBox(const std::string& text, Buttons buttons = Buttons::OK, Icon icon = Icon::None,
              const std::string& title = "");
std::string InputBox(const std::string& prompt, const std::string& title = "",
                     const std::string& default_text = "");

}  // namespace platform::app
