#pragma once
// The read end of the signals' pipe, watched once the application exists.

namespace platform::ui::detail {

// Called when the application object is made: from then on, the loop reads the signals
// that CallOnSignal asked for.
void WatchSignals();

}  // namespace platform::ui::detail
