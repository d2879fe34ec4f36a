#pragma once
// The program has one application object, made by the first layer that needs an event
// loop. The window layer installs its maker, so that a program whose first need comes from
// another layer (a DDE link, say) still gets an application that can show windows.

#include <functional>

namespace platform::app {

void SetApplicationMaker(std::function<void()> maker);

// Runs the installed maker; false when none is installed.
bool MakeApplication();

}  // namespace platform::app
