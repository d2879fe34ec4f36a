#pragma once
// The application object under every window. Tests need nothing: the first form or
// control creates it. A program starts it with its command line, which also installs
// the interaction service that shows real dialogs.

namespace platform::ui {

// Creates the application object when there is none, and makes platform::vb::DoEvents
// process its pending events.
void EnsureApplication();

// The program's start: the application object from the command line, the interaction
// service of real dialogs, and Qt's French translations for their buttons and texts.
void StartApplication(int& argc, char** argv);

// Runs the event loop until the program quits it; returns the exit code.
int RunEventLoop();
void QuitEventLoop(int exit_code = 0);

}  // namespace platform::ui
