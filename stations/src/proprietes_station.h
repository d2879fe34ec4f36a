#pragma once
// The tables of the station catalogue and the properties of its stations and of their
// detail lines, as the standard station catalogue's definition numbers them.

#include <cstdint>

constexpr std::int16_t Table_Stations = 1;
constexpr std::int16_t Table_Detail = 2;

enum Propriete_Station : std::int16_t {
  Station_Numero = 1,
  Station_Code = 2,
  Station_Nom = 3,
  Station_Altitude = 4,
  Station_Temperature = 5,
  Station_DJU = 6,
  Station_Departement = 7,
  Station_Latitude = 13,
  Station_Constante_a = 14,
};

// The properties of a detail line.
enum Propriete_Ligne : std::int16_t {
  Ligne_Enregistrement = 0,
  Ligne_Type = 1,
  Ligne_Station = 2,
  Ligne_Colonne = 3,
  Ligne_Donnee = 4,
};
