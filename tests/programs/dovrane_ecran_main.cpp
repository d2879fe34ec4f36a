// Started under a real X server by dovrane_ecran_test.cpp: Dovrane on the demo study of a
// suite folder, its screen saved as a PNG file.
// Usage: dovrane_ecran <main folder, Windows form, final "\"> <screenshot.png>
#include "ecran_programme.h"

int main(int argc, char** argv) { return Ecran_Programme(argc, argv, "DOVRANE", "DEPARTEMENTS"); }
