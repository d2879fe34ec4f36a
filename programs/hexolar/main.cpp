// Hexolar, the heat-pump editor, installed in the suite as "HEXOLAR.EXE".
#include "entree/demarrage.h"
#include "heatpumps/feuil_famille.h"
#include "heatpumps/feuil_multiple.h"
#include "heatpumps/principale_hexolar.h"
#include "profiles/profils.h"

int main(int argc, char** argv) {
  Fabriques_Feuilles fabriques = Fabriques_Communes();
  // The keys must match, case included, the `feuille` names in Profil_Hexolar: "Feuil_Famille" but
  // "Feuil_multiple". An entry whose name finds no maker gets no form, and no error tells of it.
  fabriques.emplace("Feuil_Famille", [](const Profil_Bibliotheque&) { return std::make_unique<Feuil_Famille>(); });
  fabriques.emplace("Feuil_multiple", [](const Profil_Bibliotheque&) { return std::make_unique<Feuil_multiple>(); });
  return Programme_Demarrer(argc, argv, Profil_Hexolar(),
                            [](Profil_Bibliotheque) { return std::make_unique<principale_hexolar>(); }, fabriques);
}
