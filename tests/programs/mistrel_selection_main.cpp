// Started under a real X server by mistrel_ecran_test.cpp: Mistrel in SELECTION, its
// selection sent to the caller by Ctrl+Return.
// Usage: mistrel_selection <main folder, Windows form, final "\"> <screenshot.png>
#include "selection_programme.h"

int main(int argc, char** argv) { return Selection_Programme(argc, argv, "MISTREL", "STATIONS"); }
