#pragma once

namespace platform::process {

// The sockets need a Qt application object for their events. A program makes its own
// (the window layer's) first; when none exists yet, a core one is made here, kept until the
// process ends, and DoEvents then processes its events.
void EnsureApplication();

}  // namespace platform::process
