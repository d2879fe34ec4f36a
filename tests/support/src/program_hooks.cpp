/*
 * Reads environment variables and sets hooks in the running program to match, so that a test can
 * steer a program it started as a separate process. The hooks write message boxes to journals, run
 * a user script on a signal, and kill or slow the program at its fault points. A variable that is
 * unset or empty leaves its hook out.
 */
#include "test_support/program_hooks.h"

#include "platform/app/interaction.h"
#include "platform/files/fault_point.h"
#include "platform/ui/signals.h"
#include "platform/ui/simulated_user.h"
#include "program_user_script.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace test_support {

namespace {

std::string Text(const char* variable) {
  const char* text = std::getenv(variable);
  return text == nullptr ? "" : text;
}

// CR written "\r".
std::string OneLine(const std::string& text) {
  std::string line;
  for (const char c : text) line += c == '\r' ? std::string("\\r") : std::string(1, c);
  return line;
}

// A text that does not start with a number gives 0, the same as an unset variable.
std::int64_t Number(const char* variable) {
  const char* text = std::getenv(variable);
  return text == nullptr ? 0 : std::atoll(text);
}

}  // namespace

void InstallProgramHooks() {
  const std::string boxes = Text(kBoxJournalVariable);
  const std::string screen = Text(kScreenJournalVariable);
  if (!boxes.empty() || !screen.empty()) {
    // The paths are captured by copy, since boxes are shown long after this function has returned.
    platform::app::SetBoxWitness([boxes, screen](const std::string& title, const std::string& text) {
      // The journal is opened and closed for each box, so an entry does not wait in a buffer that
      // a later kill would lose.
      if (!boxes.empty()) std::ofstream(boxes, std::ios::app) << title << "|" << OneLine(text) << '\n';
      if (screen.empty()) return;
      std::string seen;
      for (const std::string& window : platform::ui::simulated_user::WindowsSeen()) seen += window + ";";
      std::ofstream(screen, std::ios::app) << OneLine(text) << "|" << seen << '\n';
    });
  }
  if (const std::string script = Text(kUserScriptVariable); !script.empty()) {
    platform::ui::CallOnSignal(SIGUSR1, [script] { RunUserScript(script); });
  }
  const std::int64_t kill_at = Number(kKillAtVariable);
  const std::int64_t pause = Number(kSlowMillisecondsVariable);
  // Without a kill or a pause to make, no action is set on the fault points.
  if (kill_at <= 0 && pause <= 0) return;
  platform::files::SetFaultPointAction([kill_at, pause](std::int64_t call) {
    // SIGKILL cannot be caught, so no destructor or exit handler runs. The pause below applies to
    // every call, not to one number.
    if (call == kill_at) std::raise(SIGKILL);
    if (pause > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pause));
  });
}

}  // namespace test_support
