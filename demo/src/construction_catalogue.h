#pragma once
// Builds one standard catalogue of the demo suite from its sources, through the catalogue
// store alone: the store creates it from the definition, then the families, icons,
// parameters and the records of each table are written into its working files and the
// store packs them.
//
// Sources of a catalogue (one folder):
//   definition.txt   the definition file's own text
//   chemises.txt     the families file's own text
//   parametres.csv   "Numéro;Valeur": catalogue parameters by number
//   icones.csv       "Noeud;Icône": node kind 1 to 5 and the number of its drawn icon
//   <table>.csv      the records of the table of that name, one column per property,
//                    headed by the property's designation

#include "catalogues_demo.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace demo {

struct Sources_Suite {
  std::filesystem::path catalogues;  // demo/catalogues
  std::filesystem::path icones;      // the drawn icons: <number>.png
  // Elements of the départements, heat-pump and weather-station tables; 0 or fewer than the
  // sources hold keeps the sources'.
  std::int32_t departements = 0;
  std::int32_t pac = 0;
  std::int32_t stations = 0;
};

// Writes the catalogue `fichier` (Windows form) with the identity and store variant of the
// program that edits it; the program identity must name the suite's folders. On failure
// `erreurs` tells why.
bool Catalogue_Construire(const Catalogue_Demo& catalogue, const Sources_Suite& sources, const std::string& fichier,
                          std::vector<std::string>& erreurs);

// The study's copy of a standard catalogue: the same catalogue, recorded as the study's.
bool Catalogue_Etude_Construire(const Catalogue_Demo& catalogue, const std::string& standard,
                                const std::string& copie, const std::string& etude, std::vector<std::string>& erreurs);

}  // namespace demo
