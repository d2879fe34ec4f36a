// Reading the station text import file: its blocks of 90 lines, each value checked to be a
// number before it is taken.
#include "stations/fichier_import_stations.h"

#include "framework/gestfich.h"
#include "platform/app/procedure.h"
#include "platform/files/file_table.h"
#include "platform/files/sequential.h"
#include "platform/vb/conversion.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

bool Blanc(char c) { return c == ' ' || c == '\t'; }

std::string_view Sans_Blancs_Autour(std::string_view texte) {
  while (!texte.empty() && Blanc(texte.front())) texte.remove_prefix(1);
  while (!texte.empty() && Blanc(texte.back())) texte.remove_suffix(1);
  return texte;
}

bool Chiffre(char c) { return c >= '0' && c <= '9'; }

// The number the line begins with, blanks anywhere ignored and "." the only decimal point;
// 0 for a blank line; nullopt when the line begins with something else.
std::optional<double> Lecture_Simple(const std::string& ligne) {
  std::string serre;
  for (char c : ligne) {
    if (!Blanc(c)) serre += c;
  }
  if (serre.empty()) return 0.0;
  std::size_t k = serre[0] == '+' || serre[0] == '-' ? 1 : 0;
  if (k < serre.size() && serre[k] == '.') ++k;
  if (k >= serre.size() || !Chiffre(serre[k])) return std::nullopt;
  const double valeur = platform::vb::Val(serre);
  if (!std::isfinite(valeur)) return std::nullopt;
  return valeur;
}

// The whole line as a decimal number whose separator is "." or ","; 0 for a blank line.
std::optional<double> Lecture_Decimale(const std::string& ligne) {
  std::string texte(Sans_Blancs_Autour(ligne));
  if (texte.empty()) return 0.0;
  if (const std::size_t virgule = texte.find(','); virgule != std::string::npos) texte[virgule] = '.';
  std::size_t debut = texte[0] == '+' ? 1 : 0;
  if (debut >= texte.size() || texte[debut] == '+') return std::nullopt;
  double valeur = 0;
  const char* fin = texte.data() + texte.size();
  const auto [ou, erreur] = std::from_chars(texte.data() + debut, fin, valeur, std::chars_format::general);
  if (erreur != std::errc() || ou != fin || !std::isfinite(valeur)) return std::nullopt;
  return valeur;
}

// The same held in single precision.
std::optional<float> Lecture_Simple_Precision(const std::string& ligne) {
  const std::optional<double> valeur = Lecture_Decimale(ligne);
  if (!valeur || std::fabs(*valeur) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(*valeur);
}

// The lines of one block, each read as its place asks; the first that is no number stops it.
class Bloc {
 public:
  Bloc(const std::vector<std::string>& lignes, std::size_t debut) : lignes_(lignes), suivante_(debut) {}

  template <class Lecture>
  auto Lire(Lecture lecture) -> decltype(lecture(std::string())) {
    const std::string& ligne = lignes_[suivante_++];
    auto valeur = lecture(ligne);
    if (!valeur && !refusee_) refusee_ = suivante_;
    return valeur;
  }
  const std::string& Texte() { return lignes_[suivante_++]; }
  // The line (from 1) of the first value that was no number, 0 when none was.
  std::size_t Refusee() const { return refusee_; }

 private:
  const std::vector<std::string>& lignes_;
  std::size_t suivante_;
  std::size_t refusee_ = 0;
};

Station_Importee Station_Lire(Bloc& bloc) {
  Station_Importee s;
  s.numero = bloc.Lire(Lecture_Simple).value_or(0);
  s.nom = bloc.Texte();
  s.departement = bloc.Lire(Lecture_Simple).value_or(0);
  s.altitude = bloc.Lire(Lecture_Decimale).value_or(0);
  s.latitude = bloc.Lire(Lecture_Decimale).value_or(0);
  s.temperature_base = bloc.Lire(Lecture_Decimale).value_or(0);
  s.dju = bloc.Lire(Lecture_Simple).value_or(0);
  for (float& jours : s.frequences) jours = bloc.Lire(Lecture_Simple_Precision).value_or(0);
  for (float& valeur : s.mensuelles) valeur = bloc.Lire(Lecture_Simple_Precision).value_or(0);
  for (double& constante : s.constantes) constante = bloc.Lire(Lecture_Simple).value_or(0);
  return s;
}

}  // namespace

Lecture_Stations Fichier_import_stations_Lire(const std::vector<std::string>& lignes) {
  Lecture_Stations lecture;
  lecture.stations.reserve(lignes.size() / Lignes_Par_Station);
  for (std::size_t debut = 0; debut < lignes.size(); debut += Lignes_Par_Station) {
    if (lignes.size() - debut < Lignes_Par_Station) {
      lecture.arret = Lecture_Stations::Arret::Bloc_Court;
      lecture.ligne = debut + 1;
      lecture.texte = lignes[debut];
      break;
    }
    Bloc bloc(lignes, debut);
    Station_Importee station = Station_Lire(bloc);
    if (bloc.Refusee() != 0) {
      lecture.arret = Lecture_Stations::Arret::Non_Nombre;
      lecture.ligne = bloc.Refusee();
      lecture.texte = lignes[bloc.Refusee() - 1];
      break;
    }
    lecture.stations.push_back(std::move(station));
  }
  return lecture;
}

std::optional<std::vector<std::string>> Fichier_import_stations_Lignes(const std::string& chemin) {
  const std::int16_t fichier = GESTFICH::Fichier_Ouvre(chemin, GESTFICH::Entree, 0, false);
  if (fichier < 1) return std::nullopt;
  std::vector<std::string> lignes;
  platform::app::Procedure([&] {
    while (!platform::files::Eof(fichier)) lignes.push_back(platform::files::LineInput(fichier));
  });
  platform::files::Close(fichier);
  return lignes;
}
