// Hexolar, the heat-pump editor, installed in the suite as "HEXOLAR.EXE".
#include "entree/demarrage.h"
#include "heatpumps/principale_hexolar.h"
#include "profiles/profils.h"

int main(int argc, char** argv) {
  return Programme_Demarrer(argc, argv, Profil_Hexolar(),
                            [](Profil_Bibliotheque) { return std::make_unique<principale_hexolar>(); });
}
