#pragma once
// DoEvents: lets pending window events run. The window layer installs the handler; with
// none installed it does nothing. Safe to call from inside an event handler.

#include <functional>

namespace platform::vb {

void DoEvents();
void SetDoEventsHandler(std::function<void()> handler);

}  // namespace platform::vb
