#pragma once
// Writes the stations of an import file into a station catalogue: the station record in
// table 1, one detail line per value that is not 0 in table 2, the stations taken from the
// reader a few at a time so that each table file takes their records in one write.

#include "stations/fichier_import_stations.h"

#include <cstdint>
#include <functional>
#include <string>

class CLS_Bib_ouverture;

struct Bilan_Import {
  std::int32_t importees = 0;
  // The first line (from 1) of the station the catalogue had no code left for, or of the first
  // station of the group of stations whose writing failed, 0 when none.
  std::size_t refusee = 0;
  // The text of the error that a write met, "" when none: the stations of its group all went.
  std::string erreur;
  // Whether that station had no code because none was left whose text its "Code" field
  // holds (rather than none at all).
  bool sans_code = false;
  // The stations whose file number was another station's code or that no code can be: each
  // takes the first code left that its "Code" field holds ("7005 devient 12, ...").
  std::string renumerotees;
};

struct Suivi_Import {
  // Before the first station is written (not at all when none is).
  std::function<void()> avant_premiere;
  // After each group of stations, the last one given: false stops the import there.
  std::function<bool(const Station_Importee& derniere)> apres_groupe;
};

// Appends the reader's stations with their detail lines to the store, whose current table
// is the stations' and stays so, until the reader stops, the station table has no code left,
// or no code is left whose text the station's "Code" field holds: a station is never written
// with a blank or cut code.
Bilan_Import Stations_Importer(CLS_Bib_ouverture& magasin, Lecteur_Stations& lecteur, const Suivi_Import& suivi);
