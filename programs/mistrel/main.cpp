// Mistrel, the weather-station editor, installed in the suite as "MISTREL.EXE".
#include "entree/demarrage.h"
#include "profiles/profils.h"
#include "stations/principale_mistrel.h"

int main(int argc, char** argv) {
  return Programme_Demarrer(argc, argv, Profil_Mistrel(),
                            [](Profil_Bibliotheque) { return std::make_unique<principale_mistrel>(); });
}
