#include "platform/process/shell.h"

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <limits>
#include <string>

namespace platform::process {

bool TaskRunning(TaskId task) {
  if (task <= 0 || task > std::numeric_limits<pid_t>::max()) return false;
  const auto pid = static_cast<pid_t>(task);
  // A process of another user refuses the signal, but it runs.
  if (kill(pid, 0) != 0 && errno != EPERM) return false;
  // "<pid> (<name>) <state> ...": the name may hold blanks and parentheses.
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  const auto name_end = line.rfind(')');
  if (name_end == std::string::npos || name_end + 2 >= line.size()) return true;
  const char state = line[name_end + 2];
  return state != 'Z' && state != 'X';
}

TaskId CurrentTask() { return getpid(); }

}  // namespace platform::process
