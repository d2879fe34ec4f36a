#pragma once
// Signals of the system handled on the event loop: the signal handler only writes the
// signal's number into a pipe that the loop reads (a self-pipe read by a socket notifier),
// and the call then runs from the loop once no modal window is showing (CallWhenIdle).
// Nothing runs inside the signal handler. A signal that comes before the event loop runs
// waits in the pipe.

#include <functional>

namespace platform::ui {

class Form;

// From now on, the signal runs `call` instead of its default action.
void CallOnSignal(int signal, std::function<void()> call);

// The end of the session (SIGTERM), of the terminal that started the program (SIGHUP) and
// Ctrl+C in it (SIGINT) close the form as its close box does.
void CloseOnEndOfSession(Form& form);

}  // namespace platform::ui
