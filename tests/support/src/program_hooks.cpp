#include "test_support/program_hooks.h"

#include "platform/app/interaction.h"
#include "platform/files/fault_point.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace test_support {

namespace {

std::int64_t Number(const char* variable) {
  const char* text = std::getenv(variable);
  return text == nullptr ? 0 : std::atoll(text);
}

}  // namespace

void InstallProgramHooks() {
  if (const char* journal = std::getenv(kBoxJournalVariable); journal != nullptr && *journal != '\0') {
    platform::app::SetBoxWitness([file = std::string(journal)](const std::string& title, const std::string& text) {
      std::string line = title + "|";
      for (const char c : text) line += c == '\r' ? std::string("\\r") : std::string(1, c);
      std::ofstream(file, std::ios::app) << line << '\n';
    });
  }
  const std::int64_t kill_at = Number(kKillAtVariable);
  const std::int64_t pause = Number(kSlowMillisecondsVariable);
  if (kill_at <= 0 && pause <= 0) return;
  platform::files::SetFaultPointAction([kill_at, pause](std::int64_t call) {
    if (call == kill_at) std::raise(SIGKILL);
    if (pause > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pause));
  });
}

}  // namespace test_support
