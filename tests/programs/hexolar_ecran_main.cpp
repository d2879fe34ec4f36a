// Started under a real X server by hexolar_ecran_test.cpp: Hexolar on the demo study of a
// suite folder, its screen saved as a PNG file.
// Usage: hexolar_ecran <main folder, Windows form, final "\"> <screenshot.png>
#include "ecran_programme.h"

int main(int argc, char** argv) { return Ecran_Programme(argc, argv, "HEXOLAR", "PAC"); }
