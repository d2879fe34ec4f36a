#pragma once
// Work that must not run inside the event being handled (a DDE request that closes the
// program answers its caller first) nor inside a modal window of the program (it waits
// until that window has closed).

#include <functional>

namespace platform::ui {

// Runs `call` from the event loop, once the current event is done and no modal window of
// the program is showing. Calls run in the order they were asked for.
void CallWhenIdle(std::function<void()> call);

}  // namespace platform::ui
