// The links of the départements to their weather stations: records of the départements
// catalogue's table "STATION", found by the département key.
#pragma once

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/table_choisie.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The départements' own table; the code and the name of a station in the stations catalogue.
inline constexpr std::int16_t Table_Departements = 1;
inline constexpr std::int16_t Station_Code = 2;
inline constexpr std::int16_t Station_Nom = 3;

// The values of a property in the current table, in record order, of the records whose
// property `condition` is above 0.
std::vector<std::string> Valeurs_En_Ordre(CLS_Bib_ouverture& magasin, std::int16_t propriete, std::int16_t condition);

// Switches the store to the link table for its lifetime, then back to the table `retour`.
class Liens_Stations {
 public:
  Liens_Stations(CLS_Bib_ouverture& magasin, std::int16_t retour);
  Liens_Stations(const Liens_Stations&) = delete;
  Liens_Stations& operator=(const Liens_Stations&) = delete;

  // The station codes linked to the key, in record order, each followed by "|".
  std::string Stations(const std::string& cle);
  // The station codes of every key, in record order.
  std::map<std::string, std::vector<std::string>> Stations_Par_Cle();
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
