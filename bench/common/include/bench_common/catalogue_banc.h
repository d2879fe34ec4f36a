#pragma once
// What the benchmarks that write their own catalogue share: a suite folder of the run with
// its temporary and settings folders given to the program's identity, little-endian field
// bytes, and a catalogue container of members written back to back.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// "<temp>/<nom>_<pid>" with "TMP" and "PARAMETR" in it, the identity's folders; the product
// word goes into the working files' names.
std::filesystem::path Dossier_Banc(const std::string& nom, const std::string& mot_produit);

std::string Petit_Boutien(std::uint64_t valeur, int octets);

// The members by name (without folder), then the trailer with the comment, version 1.1.
void Conteneur_Ecrire(const std::filesystem::path& chemin,
                      const std::vector<std::pair<std::string, std::string>>& membres, const std::string& commentaire);

}  // namespace bench
