#pragma once
// The status-bar service: every message of the program to its status bar goes here. The
// window's "StatusBar1" (panel 1 under the gauge, panel 2 the alert marker, panel 3 the
// text) and the main window's progress bar "gauge" are found by name at each call.

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform::ui {
class Form;
}

namespace GESTWIN {

enum Niveau_Message : std::int16_t { Information = 1, Alerte = 2, Progression = 3 };

// Levels 1 and 2 write the trimmed text on the window's status bar (the main window's when
// none is given, and the caller's variable is then set to it). Level 3 shows the progress
// of a task on the main window while it is visible: a text beginning with a percentage,
// 0 ending the task. Any other level shows nothing. A window without the controls shows
// nothing either. An alert stays until the event that wrote it is done: an information
// text written meanwhile (the hint of the field the focus moves to) is not shown.
void Barre_Etat_Message(platform::ui::Form*& fenetre, std::int16_t niveau, const std::string& texte);
void Barre_Etat_Message(platform::ui::Form& fenetre, std::int16_t niveau, const std::string& texte);
void Barre_Etat_Message(std::nullptr_t, std::int16_t niveau, const std::string& texte);

}  // namespace GESTWIN
