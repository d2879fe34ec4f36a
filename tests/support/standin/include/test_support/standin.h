#pragma once
// The stand-in program (tests/support/standin/main.cpp) installed under a suite name
// ("QUIVANTE.EXE", "ZEPHARIN.EXE", a sibling editor...) in a test's folder. Every stand-in
// task started from it is ended with the object. The waits let the test's event loop run
// (DoEvents), so a server of the test answers the stand-in while the test waits.
//
//   test_support::StandIn quivante(folder.host(), "QUIVANTE.EXE");
//   quivante.Instruct({"window\tA propos"});
//   const auto task = platform::process::Shell(folder.windows("QUIVANTE.EXE") + " ;;;;");
//   ASSERT_TRUE(quivante.WaitForEvent("ready"));

#include "platform/process/shell.h"
#include "test_support/patience.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

class StandIn {
 public:
  static constexpr std::chrono::milliseconds kPatience{kNeverHappened};

  StandIn(const std::filesystem::path& folder, const std::string& suite_name);
  ~StandIn();  // ends the stand-in tasks still running
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  // The instruction lines it follows when started (fields separated by TAB).
  void Instruct(const std::vector<std::string>& lines) const;

  // Its command lines, one a start, and what happened to it, one event a line.
  std::vector<std::string> CommandLines() const;
  std::vector<std::string> Events() const;

  bool WaitForCommandLines(std::size_t count, std::chrono::milliseconds patience = kPatience) const;
  // Waits until the event has happened `times` times (the events of every start add up).
  bool WaitForEvent(const std::string& event, std::size_t times = 1,
                    std::chrono::milliseconds patience = kPatience) const;
  // Waits until the task has ended.
  static bool WaitForEnd(platform::process::TaskId task,
                         std::chrono::milliseconds patience = kPatience);

  const std::filesystem::path& program() const { return program_; }

 private:
  std::filesystem::path File(const std::string& extension) const;
  std::vector<platform::process::TaskId> StartedTasks() const;

  std::filesystem::path program_;
  std::filesystem::path folder_;
  std::string name_;
};

}  // namespace test_support
