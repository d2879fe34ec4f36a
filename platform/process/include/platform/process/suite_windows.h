#pragma once
// Top-level windows of the suite's own programs, found by their titles. Each program
// registers its windows; another program (or the same one) finds one by its exact title,
// activates it and sends it the keystrokes that restore or close it. The request reaches
// the owning program as an action that its event loop runs. Windows of programs that are
// not ours cannot be found.

#include "platform/process/shell.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::process {

enum class WindowAction {
  kActivate,  // bring the window forward
  kRestore,   // the default entry of its system menu (Alt+Space, Enter)
  kClose,     // Alt+F4
};

enum class Keystrokes {
  kAltSpaceEnter,
  kAltF4,
};

struct WindowEntry;

// A window of this program that the suite can find while the registration lives.
class WindowRegistration {
 public:
  // `on_action` runs later, from the event loop, as a posted message would.
  WindowRegistration(std::string title, std::function<void(WindowAction)> on_action);
  ~WindowRegistration();
  WindowRegistration(const WindowRegistration&) = delete;
  WindowRegistration& operator=(const WindowRegistration&) = delete;

  void SetTitle(std::string title);
  std::string title() const;

 private:
  std::shared_ptr<WindowEntry> entry_;
};

struct SuiteWindow {
  TaskId task = 0;
  std::string title;
};

// The first window, over the suite's running programs, whose title is exactly `title`.
std::optional<SuiteWindow> FindWindow(const std::string& title);
// False when the window is gone.
bool ActivateWindow(const SuiteWindow& window);
bool SendKeys(const SuiteWindow& window, Keystrokes keys);

}  // namespace platform::process
