// Reading the station text import file: its blocks of 90 lines one at a time, each value
// checked to be a number before it is taken.
#include "stations/fichier_import_stations.h"

#include "platform/files/line_reader.h"
#include "platform/vb/conversion.h"
#include "platform/vb/error.h"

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
// 0 for a blank line; nullopt when the line begins with something else or with a number
// beyond the range of a double.
std::optional<double> Lecture_Simple(const Ligne_Import& ligne) {
  std::string serre;
  for (char c : ligne.texte) {
    if (!Blanc(c)) serre += c;
  }
  if (serre.empty()) return 0.0;
  std::size_t k = serre[0] == '+' || serre[0] == '-' ? 1 : 0;
  if (k < serre.size() && serre[k] == '.') ++k;
  if (k >= serre.size() || !Chiffre(serre[k])) return std::nullopt;
  double valeur = 0;
  try {
    valeur = platform::vb::Val(serre);
  } catch (const platform::vb::Error&) {
    return std::nullopt;
  }
  if (!std::isfinite(valeur)) return std::nullopt;
  return valeur;
}

// The whole line as a decimal number whose separator is "." or ","; 0 for a blank line. A line
// cut short holds more than any number.
std::optional<double> Lecture_Decimale(const Ligne_Import& ligne) {
  if (ligne.coupee) return std::nullopt;
  std::string texte(Sans_Blancs_Autour(ligne.texte));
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
std::optional<float> Lecture_Simple_Precision(const Ligne_Import& ligne) {
  const std::optional<double> valeur = Lecture_Decimale(ligne);
  if (!valeur || std::fabs(*valeur) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(*valeur);
}

// The lines of one block, each read as its place asks; the first that is no number stops it.
class Bloc {
 public:
  explicit Bloc(const std::vector<Ligne_Import>& lignes) : lignes_(lignes) {}

  template <class Lecture>
  auto Lire(Lecture lecture) -> decltype(lecture(Ligne_Import())) {
    const Ligne_Import& ligne = lignes_[suivante_++];
    auto valeur = lecture(ligne);
    if (!valeur && !refusee_) refusee_ = suivante_;
    return valeur;
  }
  const std::string& Texte() { return lignes_[suivante_++].texte; }
  // The line of the block (from 1) of the first value that was no number, 0 when none was.
  std::size_t Refusee() const { return refusee_; }

 private:
  const std::vector<Ligne_Import>& lignes_;
  std::size_t suivante_ = 0;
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

Lecteur_Stations::Lecteur_Stations(Source source) : source_(std::move(source)) { bloc_.reserve(Lignes_Par_Station); }

std::optional<Station_Importee> Lecteur_Stations::Suivante() {
  if (fini_) return std::nullopt;
  bloc_.clear();
  premiere_ligne_ = lues_ + 1;
  while (bloc_.size() < Lignes_Par_Station) {
    std::optional<Ligne_Import> ligne = source_();
    if (!ligne) break;
    ++lues_;
    bloc_.push_back(std::move(*ligne));
  }
  fini_ = true;
  if (bloc_.empty()) return std::nullopt;
  if (bloc_.size() < Lignes_Par_Station) {
    arret_ = Arret::Bloc_Court;
    ligne_ = premiere_ligne_;
    texte_ = bloc_.front().texte;
    return std::nullopt;
  }
  Bloc bloc(bloc_);
  Station_Importee station = Station_Lire(bloc);
  if (bloc.Refusee() != 0) {
    arret_ = Arret::Non_Nombre;
    ligne_ = premiere_ligne_ + bloc.Refusee() - 1;
    texte_ = bloc_[bloc.Refusee() - 1].texte;
    return std::nullopt;
  }
  fini_ = false;
  return station;
}

Lecteur_Stations::Source Fichier_import_stations_Lignes(platform::files::LineReader& fichier) {
  return [&fichier]() -> std::optional<Ligne_Import> {
    if (fichier.AtEnd()) return std::nullopt;
    Ligne_Import ligne;
    ligne.texte = fichier.Next(Longueur_Ligne_Gardee, ligne.coupee);
    return ligne;
  };
}
