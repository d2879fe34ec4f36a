#pragma once
// Starting the suite's other programs, and bringing a started one forward by its task id.

#include <cstdint>
#include <string>

namespace platform::process {

// The process id of a started program; 0 stands for none.
using TaskId = std::int64_t;

// Starts a command line with a normal focused window, never through a shell: the program
// is the text up to the first blank, a suite path ("D:\VESTRALON\ZOLTWIN\QUIVANTE.EXE",
// found without regard to case); the text after that blank, when not empty, is passed to
// it as one argument, exactly as written. The result is the task id, 0 when nothing
// started (no such file, not a program this user may run). The program is not waited for.
TaskId Shell(const std::string& command_line);

// True while the task's process runs under this user; false once it has ended (a zombie
// nobody has reaped counts as ended) or when its number now belongs to another user.
bool TaskRunning(TaskId task);

// The task id of this program.
TaskId CurrentTask();

// Brings the task's window forward: false when the task has ended. A task of the suite's
// own programs is asked to activate its first registered window; a task that runs without
// a registered window (not yet shown, or not one of ours) still counts as activated.
bool AppActivate(TaskId task);

}  // namespace platform::process
