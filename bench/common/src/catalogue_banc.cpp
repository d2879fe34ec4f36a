/*
 * Sets up the working folder a benchmark runs in and writes the catalogue file it opens. The
 * caller joins fields from Petit_Boutien into member contents, which Conteneur_Ecrire then packs
 * into one container.
 */
#include "bench_common/catalogue_banc.h"

#include "platform/app/program_identity.h"
#include "platform/files/paths.h"

#include <fstream>
#include <stdexcept>

#include <unistd.h>

namespace bench {

// The process id keeps simultaneous runs apart. The folder stays on disk until the caller removes
// it.
std::filesystem::path Dossier_Banc(const std::string& nom, const std::string& mot_produit) {
  const std::filesystem::path racine = std::filesystem::temp_directory_path() / (nom + "_" + std::to_string(::getpid()));
  std::filesystem::create_directories(racine / "TMP");
  std::filesystem::create_directories(racine / "PARAMETR");
  platform::app::ProgramIdentity identite;
  identite.title = nom;
  identite.file_name = "BENCH";
  identite.product_word = mot_produit;
  // The final backslash lets a file name be appended to the folder as it is.
  identite.temp_folder = platform::files::WindowsPath(racine / "TMP") + "\\";
  identite.settings_folder = platform::files::WindowsPath(racine / "PARAMETR") + "\\";
  platform::app::SetIdentity(identite);
  return racine;
}

// Lowest byte first: 0x1234 on 2 bytes gives 34 then 12. Bits above the requested width are
// dropped.
std::string Petit_Boutien(std::uint64_t valeur, int octets) {
  std::string sortie(static_cast<std::size_t>(octets), '\0');
  for (int i = 0; i < octets; ++i, valeur >>= 8) sortie[static_cast<std::size_t>(i)] = static_cast<char>(valeur & 0xFF);
  return sortie;
}

void Conteneur_Ecrire(const std::filesystem::path& chemin,
                      const std::vector<std::pair<std::string, std::string>>& membres, const std::string& commentaire) {
  std::string donnees;
  std::string entrees;
  // Sizes follow member order, so they also give each member's offset: A of 3 bytes and B of 5
  // with comment C end in ";A;3;B;5;2;C;1.1".
  for (const auto& [nom, octets] : membres) {
    donnees += octets;
    entrees += ";" + nom + ";" + std::to_string(octets.size());
  }
  std::ofstream sortie(chemin, std::ios::binary | std::ios::trunc);
  sortie << donnees << entrees << ";" << membres.size() << ";" << commentaire << ";1.1";
  if (!sortie) throw std::runtime_error("cannot write " + chemin.string());
}

}  // namespace bench
