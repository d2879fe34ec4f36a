#pragma once
// A small window that follows long print work: its title, a text, a gauge and a button
// "Annuler". Closing the window, or its button, stops the work.

#include <memory>
#include <string>

namespace platform::print {

class ProgressWindow {
 public:
  ProgressWindow(const std::string& title, const std::string& text);
  ~ProgressWindow();
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;

  // Shows the share done (0 to 1) and lets the window answer the user; false once it was
  // closed.
  bool Follow(double done);
  void Close();

 private:
  struct Window;
  std::unique_ptr<Window> window_;
};

}  // namespace platform::print
