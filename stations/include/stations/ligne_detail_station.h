#pragma once
// The detail lines of a weather station in table 2 "TEMPERATURE" of the station catalogue:
// per line its data type, the owning station's code, a column (a temperature or a month)
// and a value. A line is known by its record number, since its code is its data type.

#include "platform/vb/variant.h"

#include <cstdint>
#include <string>
#include <vector>

class CLS_Bib_ouverture;

enum Type_donnee_station : std::int16_t {
  Donnee_Frequence = 1,  // days per whole outside temperature
  Donnee_Isolation = 2,  // monthly series, "Isolation"
};

struct Ligne_detail_station {
  std::int32_t enregistrement = 0;
  std::int16_t type = 0;
  // The column (property 3) rounded to a whole number, as the pages address it.
  double colonne = 0;
  platform::vb::Variant donnee;
};

// The station's lines in table order: of one type, or of every type for type 0. The store is
// left on its first table.
std::vector<Ligne_detail_station> Lignes_Station(CLS_Bib_ouverture& magasin, std::int16_t station,
                                                 std::int16_t type);

// Writes the value into the station's first line of that type and column, made when the
// station has none. False when the store refused a new line. The store is left on its first
// table.
bool Ligne_Station_Ecrire(CLS_Bib_ouverture& magasin, std::int16_t station, std::int16_t type,
                          std::int16_t colonne, const platform::vb::Variant& donnee);

// Whether the station's first line of that type and column holds that value already, as the
// store keeps it (a single real). The store is left on its first table.
bool Ligne_Station_Tient(CLS_Bib_ouverture& magasin, std::int16_t station, std::int16_t type,
                         std::int16_t colonne, const platform::vb::Variant& donnee);

// The value of the station's first line of that type and column as a page's cell shows it,
// "" when the station has none. The store is left on its first table.
std::string Ligne_Station_Texte(CLS_Bib_ouverture& magasin, std::int16_t station, std::int16_t type,
                                std::int16_t colonne);
