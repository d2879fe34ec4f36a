#pragma once
// The programs started for a utility window, by the window's title. A window is found
// only in the program started for it, never in another one whose window has that title.

#include "platform/process/suite_windows.h"

#include <string>

namespace impression {

void Tache_Retenir(const std::string& titre_fenetre, platform::process::TaskId tache);

// Brings forward the window of that title of the program started for it, and sends it the
// keystrokes; false when that program no longer shows such a window.
bool Touches_Envoyer(const std::string& titre_fenetre, platform::process::Keystrokes touches);

}  // namespace impression
