#pragma once
// The station text import file: blocks of 90 lines back to back, one value a line, each block
// a whole station: its number, name, département, altitude, latitude, base temperature and
// degree-days, the days at each outside temperature from -25 to 18 °C, the three monthly
// series month by month, and its three constants.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::files {
class LineReader;
}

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

// A line of the file as it was read: its first bytes, and whether the rest was left out.
struct Ligne_Import {
  std::string texte;
  bool coupee = false;
};

// The bytes of a line that the reader keeps: more than any number or name a station holds.
inline constexpr std::size_t Longueur_Ligne_Gardee = 4096;

// Reads the file's blocks one at a time, holding no more than the block being read. A blank
// line reads 0; a line that holds no number where a number is expected stops the reading at
// its block.
class Lecteur_Stations {
 public:
  enum class Arret { Fin, Bloc_Court, Non_Nombre };
  // The next line of the file, nullopt at its end.
  using Source = std::function<std::optional<Ligne_Import>()>;

  explicit Lecteur_Stations(Source source);

  // The next whole block; nullopt at the end of the file or at the block that stops the
  // reading.
  std::optional<Station_Importee> Suivante();

  Arret arret() const { return arret_; }
  // For a stop: the line of the file (from 1) that is not a number, or the first line of the
  // block cut short, and its text as it was kept.
  std::size_t ligne() const { return ligne_; }
  const std::string& texte() const { return texte_; }
  // The first line (from 1) of the block that Suivante() read last.
  std::size_t premiere_ligne() const { return premiere_ligne_; }

 private:
  Source source_;
  std::vector<Ligne_Import> bloc_;
  std::size_t lues_ = 0;
  std::size_t premiere_ligne_ = 0;
  Arret arret_ = Arret::Fin;
  std::size_t ligne_ = 0;
  std::string texte_;
  bool fini_ = false;
};

// The lines of an open file, each kept up to Longueur_Ligne_Gardee bytes.
Lecteur_Stations::Source Fichier_import_stations_Lignes(platform::files::LineReader& fichier);
