// Dovrane, the départements editor, installed in the suite as "DOVRANE.EXE".
#include "entree/demarrage.h"
#include "profiles/profils.h"

int main(int argc, char** argv) {
  return Programme_Demarrer(argc, argv, Profil_Dovrane(), [](Profil_Bibliotheque profil) {
    return std::make_unique<principale>(std::move(profil), Dessin_Dovrane());
  });
}
