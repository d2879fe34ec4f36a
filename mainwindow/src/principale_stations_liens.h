// The links of the départements to their weather stations: records of the départements
// catalogue's table "STATION", found by the département key.
#pragma once

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/table_choisie.h"

#include <cstdint>
#include <string>

// Switches the store to the link table for its lifetime, then back to the table `retour`.
class Liens_Stations {
 public:
  Liens_Stations(CLS_Bib_ouverture& magasin, std::int16_t retour);
  Liens_Stations(const Liens_Stations&) = delete;
  Liens_Stations& operator=(const Liens_Stations&) = delete;

  // The station codes linked to the key, in record order, each followed by "|".
  std::string Stations(const std::string& cle);
  bool Present(const std::string& cle, const std::string& station);
  // A new link record, written whole in one write; a rank of 0 leaves the rank a new record
  // gets. False when it could not be written (after the store's box): nothing of it is kept.
  bool Ajouter(const std::string& cle, const std::string& station, std::int16_t rang = 0);
  // Deletes the links of the key to that station for good; false when there was none.
  bool Enlever(const std::string& cle, const std::string& station);

 private:
  CLS_Bib_ouverture& magasin_;
  Table_Choisie table_;
};
