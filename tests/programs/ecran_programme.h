#pragma once
// The body of a screenshot program started under a real X server: starts an editor on the
// demo study of a suite folder, waits until its tree is filled, saves the screen as a PNG
// file, then closes the editor.
// Usage of such a program: <program> <main folder, Windows form, final "\"> <screenshot.png>

// `nom`: the editor's suite name ("MISTREL"); `catalogue`: the code of its catalogues.
int Ecran_Programme(int argc, char** argv, const char* nom, const char* catalogue);
