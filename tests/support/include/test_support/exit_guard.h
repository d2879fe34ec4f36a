#pragma once
// A test passes only by reaching its end. Once guarded, the program's one exit call fails
// the running test and returns to it, as a test's own exit hook does (a test that expects
// the exit installs its own over this one); an end of the process by exit or quick_exit
// while a test runs is reported with the test's name and ends the process as a failure.

namespace test_support {

// Called once by the main of the test programs, before the tests run.
void GuardExits();

}  // namespace test_support
