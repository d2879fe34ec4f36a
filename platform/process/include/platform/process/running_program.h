#pragma once
// What the running program's own file and command line tell about it, for its entry point.

#include "platform/app/program_identity.h"

namespace platform::process {

// Fills the identity's folder (Windows form, final "\"), file name (without extension),
// file date and command line from main's arguments; the other fields are left as they are.
// The program file is the one it was started as (argv[0], a suite name such as
// "DOVRANE.EXE" even when that is a link). The command line is the arguments joined by
// blanks: a program started by Shell gets its whole command text as one argument.
void FillFromRunningProgram(platform::app::ProgramIdentity& identity, int argc,
                            const char* const argv[]);

}  // namespace platform::process
