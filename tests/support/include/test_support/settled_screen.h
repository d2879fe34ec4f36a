#pragma once
// The screen of a real X server saved once what is drawn on it has settled, for the tests that
// check the picture of a window: a window shown is drawn some time after.

#include <string>

namespace test_support {

// Saves the screen as a PNG file (host path) once two pictures taken in a row, the event loop
// running in between, are alike and show more than one colour; false when that never happened.
bool SaveSettledScreen(const std::string& host_path);

}  // namespace test_support
