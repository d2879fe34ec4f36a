#pragma once
// The only way the editors test for files and folders and open files.

#include <cstdint>
#include <string>

namespace GESTFICH {

enum Mode_Ouverture_Fichier : std::int16_t {
  Sortie = 1,      // sequential text output: created, or emptied
  Entree = 2,      // sequential text input: must exist
  Ajout = 3,       // sequential text append
  Aleatoire = 4,   // fixed-length records of the given length
  Binaire = 5,     // bytes from position 1, never truncated
};

// The name, as listed, of the first ordinary file of the listing of `chemin` whose name
// matches the last component (pattern language, without regard to case); "" when none.
std::string Fichier_Existe(const std::string& chemin);

bool Repertoire_Existe(const std::string& chemin);

// Opens `chemin` on the lowest free file number and returns it, 0 when nothing was opened
// (after the boxes that tell why). The caller closes what it opened.
std::int16_t Fichier_Ouvre(const std::string& chemin, std::int16_t mode, std::int16_t longueur,
                           bool confirmer);

}  // namespace GESTFICH
