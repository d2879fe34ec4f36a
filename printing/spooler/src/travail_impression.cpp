/*
 * Turns a flat list of print records into a job: title, margins, page sections and document. The
 * records come from a file read whole or from a caller that reads them little by little.
 * Separators found from the third record on mark where each section ends, and a flag on the second
 * one tells whether an end-of-report section follows. A layout file takes the same path, but must
 * have three sections and gets sample lines as its document.
 */
#include "spooler/travail_impression.h"

#include "platform/files/paths.h"
#include "platform/vb/strings.h"
#include "raisons_lecture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

namespace spooler {
namespace {

constexpr std::size_t kPremiere_Section = 2;  // index of record 3
// Found in Attributs of the second separator, it means that the document starts right after it,
// with no end-of-report section.
constexpr std::int16_t kDrapeau_Saut = 1;

// Indexes of the separators from record 3 on, at most `nombre`.
std::vector<std::size_t> Separateurs(const Enregistrements& enregistrements, std::size_t nombre) {
  std::vector<std::size_t> trouves;
  for (std::size_t i = kPremiere_Section; i < enregistrements.size() && trouves.size() < nombre; ++i) {
    if (enregistrements[i].Separateur()) trouves.push_back(i);
  }
  return trouves;
}

// Takes debut and leaves out fin, so a section bounded by its separator does not include it.
Enregistrements Entre(const Enregistrements& enregistrements, std::size_t debut, std::size_t fin) {
  return Enregistrements(enregistrements.begin() + static_cast<std::ptrdiff_t>(debut),
                         enregistrements.begin() + static_cast<std::ptrdiff_t>(fin));
}

// The title, the margins and the two page sections; false when they are not all there.
bool Debut_Lire(const Enregistrements& enregistrements, const std::vector<std::size_t>& separateurs,
                Travail_Impression& travail) {
  // Separators are looked for from index 2, so finding any also proves that the title and margin
  // records exist.
  if (separateurs.size() < 2) return false;
  travail = {};
  travail.titre = platform::vb::Trim(enregistrements[0].Texte);
  const Enregistrement_Impression& marges = enregistrements[1];
  // The margin record carries its four values in fields that have other uses elsewhere.
  travail.marges = {marges.X, marges.Y, marges.Attributs, marges.Remplissage};
  travail.haut_de_page = Entre(enregistrements, kPremiere_Section, separateurs[0]);
  travail.bas_de_page = Entre(enregistrements, separateurs[0] + 1, separateurs[1]);
  return true;
}

// Rounds to one decimal and drops useless zeros: 9.75 gives "9.800000", then "9.8"; 12 gives
// "12.000000", then "12." and "12". The decimal point stops the erasing, so 100 keeps its zeros.
std::string Taille_Texte(float taille) {
  const double arrondie = std::round(static_cast<double>(taille) * 10.0) / 10.0;
  std::string texte = std::to_string(arrondie);
  texte.erase(texte.find_last_not_of('0') + 1);
  if (texte.back() == '.') texte.pop_back();
  return texte;
}

}  // namespace

bool Enregistrements_Lire(const std::string& fichier, Enregistrements& enregistrements, std::string& erreur) {
  std::ifstream flux(platform::files::HostPath(fichier), std::ios::binary);
  if (!flux) {
    erreur = detail::Fichier_Absent(fichier);
    return false;
  }
  std::error_code taille_inconnue;
  const std::uintmax_t taille = std::filesystem::file_size(platform::files::HostPath(fichier), taille_inconnue);
  // An unknown size counts as zero, which the check below refuses like an empty file.
  const std::size_t longueur = taille_inconnue ? 0 : static_cast<std::size_t>(taille);
  const std::unique_ptr<char[]> lus(new char[longueur]);
  flux.read(lus.get(), static_cast<std::streamsize>(longueur));
  const std::string_view octets(lus.get(), longueur);
  if (!flux || octets.empty() || octets.size() % Enregistrement_Impression::kLongueur != 0) {
    erreur = detail::Fichier_Sans_Enregistrements(fichier);
    return false;
  }
  // Cleared only once the bytes are accepted, so a failed read leaves the caller's records as they
  // were.
  enregistrements.clear();
  enregistrements.reserve(octets.size() / Enregistrement_Impression::kLongueur);
  for (std::size_t debut = 0; debut < octets.size(); debut += Enregistrement_Impression::kLongueur) {
    enregistrements.push_back(Enregistrement_Impression::Depuis_Octets(
        octets.substr(debut, Enregistrement_Impression::kLongueur), true));
  }
  return true;
}

// Returns the index of the first document record, or 0 when the sections are incomplete or not yet
// settled; a real start is never 0. With separators at 5, 8 and 10, the header is 2 to 4, the
// footer 6 to 7, the end of report 9, and the document starts at 11. If record 8 carries the flag,
// it starts at 9.
std::size_t Travail_Debut_Lire(const Enregistrements& premiers, bool tous, Travail_Impression& travail) {
  const std::vector<std::size_t> separateurs = Separateurs(premiers, 3);
  const bool saut = separateurs.size() >= 2 && premiers[separateurs[1]].Attributs == kDrapeau_Saut;
  // Two separators without the flag leave open whether a third will come, so the caller must bring
  // more records unless it has given them all.
  if (!tous && !saut && separateurs.size() < 3) return 0;
  if (!Debut_Lire(premiers, separateurs, travail)) return 0;
  std::size_t fin = separateurs[1];
  if (!saut && separateurs.size() == 3) {
    travail.fin_de_rapport = Entre(premiers, separateurs[1] + 1, separateurs[2]);
    fin = separateurs[2];
  }
  return fin + 1;
}

// The records are taken by value because those of the document are moved out of them.
bool Travail_Lire(Enregistrements enregistrements, Travail_Impression& travail, std::string& erreur) {
  const std::size_t debut = Travail_Debut_Lire(enregistrements, true, travail);
  if (debut == 0) {
    erreur = detail::kTravail_Sans_Sections;
    return false;
  }
  travail.document.reserve(enregistrements.size() - debut);
  for (std::size_t i = debut; i < enregistrements.size(); ++i) {
    if (enregistrements[i].Nature != Nature_Vide) travail.document.push_back(std::move(enregistrements[i]));
  }
  return true;
}

// Unlike a job, a layout needs its third separator whatever the flag on the second says.
bool Mise_en_Forme_Lire(const Enregistrements& enregistrements, Travail_Impression& travail, std::string& erreur) {
  const std::vector<std::size_t> separateurs = Separateurs(enregistrements, 3);
  if (separateurs.size() < 3 || !Debut_Lire(enregistrements, separateurs, travail)) {
    erreur = "la mise en forme ne contient pas ses trois sections";
    return false;
  }
  travail.fin_de_rapport = Entre(enregistrements, separateurs[1] + 1, separateurs[2]);
  static constexpr int kDrapeaux[] = {1, 32, 16, 8, 4};
  std::int32_t ligne = 0;
  for (std::size_t k = 0; k < std::size(kDrapeaux); ++k) {
    const std::size_t indice = separateurs[2] + 1 + k;
    if (indice >= enregistrements.size()) break;
    Enregistrement_Impression exemple = enregistrements[indice];
    exemple.Nature = Nature_Ligne;
    exemple.Sous_Nature = 0;
    exemple.X = 0;
    exemple.Y = ligne++;
    exemple.Texte = "Style " + std::to_string(kDrapeaux[k]) + " : " + platform::vb::Trim(exemple.Police) + " " +
                    Taille_Texte(exemple.Taille) + " pt";
    travail.document.push_back(std::move(exemple));
  }
  return true;
}

}  // namespace spooler
