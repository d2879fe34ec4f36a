#pragma once
// The body of a selection program started under a real X server: starts an editor on the
// demo study of a suite folder in SELECTION for the caller "ETUDE|APPEL", saves the screen,
// presses Ctrl+Return on its window through the X server and waits until the window, its
// selection sent, has closed.
// Usage of such a program: <program> <main folder, Windows form, final "\"> <screenshot.png>

// `nom`: the editor's suite name ("MISTREL"); `catalogue`: the code of its catalogues.
int Selection_Programme(int argc, char** argv, const char* nom, const char* catalogue);
