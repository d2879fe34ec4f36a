// Started under a real X server by mistrel_ecran_test.cpp: Mistrel on the demo study of a
// suite folder, its screen saved as a PNG file.
// Usage: mistrel_ecran <main folder, Windows form, final "\"> <screenshot.png>
#include "ecran_programme.h"

int main(int argc, char** argv) { return Ecran_Programme(argc, argv, "MISTREL", "STATIONS"); }
