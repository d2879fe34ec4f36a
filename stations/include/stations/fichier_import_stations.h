#pragma once
// The station text import file: blocks of 90 lines back to back, one value a line, each block
// a whole station: its number, name, département, altitude, latitude, base temperature and
// degree-days, the days at each outside temperature from -25 to 18 °C, the three monthly
// series month by month, and its three constants.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr std::size_t Lignes_Par_Station = 90;
inline constexpr std::int16_t Temperature_Premiere = -25;
inline constexpr std::size_t Nombre_Frequences = 44;
inline constexpr std::size_t Nombre_Mensuelles = 36;

struct Station_Importee {
  // Numbers read up to the first character that cannot continue them, "." alone as the
  // decimal point (line 1 holding "12,5" reads 12).
  double numero = 0;
  double departement = 0;
  double dju = 0;
  std::array<double, 3> constantes{};
  // The name as the line holds it; the station's property takes it trimmed.
  std::string nom;
  // Decimal numbers whose separator is "." or ",".
  double altitude = 0;
  double latitude = 0;
  double temperature_base = 0;
  // Days at -25 + k °C.
  std::array<float, Nombre_Frequences> frequences{};
  // Month m (1 to 12) of the series of type s (2 to 4) at 3 (m - 1) + (s - 2).
  std::array<float, Nombre_Mensuelles> mensuelles{};
};

struct Lecture_Stations {
  enum class Arret { Fin, Bloc_Court, Non_Nombre };
  // The whole blocks read before the end of the file or the block that stopped the reading.
  std::vector<Station_Importee> stations;
  Arret arret = Arret::Fin;
  // For a stop: the line of the file (from 1) that is not a number, or the first line of the
  // block cut short, and its text.
  std::size_t ligne = 0;
  std::string texte;
};

// Reads the blocks of the file's lines. A blank line reads 0; a line that holds no number
// where a number is expected stops the reading at its block.
Lecture_Stations Fichier_import_stations_Lire(const std::vector<std::string>& lignes);

// The lines of the file, read through the file table and closed again; nullopt when it did
// not open (the file service has told why).
std::optional<std::vector<std::string>> Fichier_import_stations_Lignes(const std::string& chemin);
