#pragma once
// What a person does in the active window of a program started by a test, read from a file
// (program_hooks.h, CATALOGUE_USER_SCRIPT).

#include <string>

namespace test_support {

// Runs the steps of the file `script` on the active window, then writes "<script>.fait".
void RunUserScript(const std::string& script);

}  // namespace test_support
