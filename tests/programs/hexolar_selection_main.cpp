// Started under a real X server by hexolar_ecran_test.cpp: Hexolar in SELECTION, its
// selection sent to the caller by Ctrl+Return.
// Usage: hexolar_selection <main folder, Windows form, final "\"> <screenshot.png>
#include "selection_programme.h"

int main(int argc, char** argv) { return Selection_Programme(argc, argv, "HEXOLAR", "PAC"); }
