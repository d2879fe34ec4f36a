#include "test_support/standin.h"

#include "platform/vb/events.h"

#include <signal.h>

#include <algorithm>
#include <fstream>
#include <thread>

namespace test_support {
namespace {

using Clock = std::chrono::steady_clock;

// Polls while letting the test's own event loop run, so that a server of the test answers
// the stand-in meanwhile.
template <typename Predicate>
bool WaitFor(Predicate done, std::chrono::milliseconds patience) {
  const auto deadline = Clock::now() + patience;
  while (!done()) {
    // Tested only after the condition has failed, so a result that arrives during the last sleep
    // still counts.
    if (Clock::now() >= deadline) return false;
    platform::vb::DoEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

}  // namespace

// The initialisers run in the order the members are declared, so program_ is ready when name_ is
// taken from it: "QUIVANTE.EXE" gives "QUIVANTE".
StandIn::StandIn(const std::filesystem::path& folder, const std::string& suite_name)
    : program_(folder / suite_name), folder_(folder), name_(program_.stem().string()) {
  // Throws if the name is already taken in the folder.
  std::filesystem::create_symlink(SUITE_STANDIN_PROGRAM, program_);
}

StandIn::~StandIn() {
  for (const auto task : StartedTasks()) {
    // The event file also lists tasks that have ended by themselves, hence the test before the
    // signal.
    if (platform::process::TaskRunning(task)) kill(static_cast<pid_t>(task), SIGKILL);
  }
  // Waiting comes after all the signals, so the tasks end side by side. Once they are gone, none
  // of them writes to the folder any more, and the test can remove it.
  for (const auto task : StartedTasks()) WaitForEnd(task);
}

void StandIn::Instruct(const std::vector<std::string>& lines) const {
  std::ofstream out(File(".standin"), std::ios::binary | std::ios::trunc);
  for (const auto& line : lines) out << line << '\n';
}

std::vector<std::string> StandIn::CommandLines() const { return Lines(File(".commandline")); }

std::vector<std::string> StandIn::Events() const { return Lines(File(".events")); }

bool StandIn::WaitForCommandLines(std::size_t count, std::chrono::milliseconds patience) const {
  return WaitFor([&] { return CommandLines().size() >= count; }, patience);
}

bool StandIn::WaitForEvent(const std::string& event, std::size_t times,
                           std::chrono::milliseconds patience) const {
  return WaitFor(
      [&] {
        const auto events = Events();
        // Whole lines are compared, so "link" does not match "link Topic". After two starts,
        // "ready" is there twice, and waiting for the second needs times = 2.
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), event)) >= times;
      },
      patience);
}

bool StandIn::WaitForEnd(platform::process::TaskId task, std::chrono::milliseconds patience) {
  return WaitFor([task] { return !platform::process::TaskRunning(task); }, patience);
}

std::filesystem::path StandIn::File(const std::string& extension) const {
  return folder_ / (name_ + extension);
}

std::vector<platform::process::TaskId> StandIn::StartedTasks() const {
  std::vector<platform::process::TaskId> tasks;
  const std::string started = "started ";
  for (const auto& event : Events()) {
    // rfind from position 0 matches only at the beginning of the line; "started 4711" gives 4711.
    if (event.rfind(started, 0) == 0) tasks.push_back(std::stoll(event.substr(started.size())));
  }
  return tasks;
}

}  // namespace test_support
