#pragma once
// A table of the demo catalogues grown to a size of its own, to try an editor on a large
// catalogue: the départements, the heat pumps, the weather stations.

#include "sources_demo.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace demo {

// What a copy of a row changes, by column name.
struct Colonnes_Copie {
  std::vector<std::string> codes;    // take the copy's code in decimal
  std::vector<std::string> uniques;  // text codes of a "UNIQUE" rule: take the copy's code in base 36
  std::vector<std::pair<std::string, std::size_t>> noms;  // names and their widths in characters
};

extern const Colonnes_Copie kCopie_Departements;
extern const Colonnes_Copie kCopie_Pac;
extern const Colonnes_Copie kCopie_Stations;

// The source's rows, then copies of them in turn until `nombre` rows: each copy takes the
// smallest code no row has yet (so that 32,000 rows keep to 16-bit codes) into its code
// columns, and its names followed by the copy's rank, cut to their widths. A size not above
// the source's keeps it.
Tableau_Source Table_Etendue(Tableau_Source source, std::int32_t nombre, const Colonnes_Copie& colonnes);

inline Tableau_Source Departements_Etendus(Tableau_Source source, std::int32_t nombre) {
  return Table_Etendue(std::move(source), nombre, kCopie_Departements);
}

}  // namespace demo
