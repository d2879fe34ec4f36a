#pragma once
// Writes the stations of an import file into a station catalogue: the station record in
// table 1, one detail line per value that is not 0 in table 2.

#include "stations/fichier_import_stations.h"

#include <cstdint>

class CLS_Bib_ouverture;

struct Station_Ecrite {
  // The code the station and its detail lines carry.
  std::int32_t code = 0;
  // False when the file's number was another station's code or no code can be that number:
  // the station then keeps the code the store gave it.
  bool numero_garde = true;
};

// Appends the station with its detail lines; the store is left on its first table. A code
// of 0 when the store refused the station record.
Station_Ecrite Station_Importee_Ecrire(CLS_Bib_ouverture& magasin, const Station_Importee& station);
