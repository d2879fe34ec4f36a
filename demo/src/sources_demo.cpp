/*
 * Reads the demo's text sources whole into memory. Tableau_Lire builds on Lignes_Lire and checks
 * that each row is as wide as the header, which lets callers index fields by column without a test
 * of their own. Failures are thrown, not returned.
 */
#include "sources_demo.h"

#include "framework/gestdde.h"

#include <fstream>
#include <stdexcept>

namespace demo {
namespace {

// The fields of a line; the last one needs no separator after it.
std::vector<std::string> Champs(const std::string& ligne) {
  // "a;b" becomes "a;b;", so the last field ends at a separator like the others. Fields are
  // numbered from 1.
  const std::string liste = ligne + ";";
  std::vector<std::string> champs;
  const std::int16_t nombre = GESTDDE::Champ_Nombre(liste, ";");
  for (std::int16_t k = 1; k <= nombre; ++k) champs.push_back(GESTDDE::Champ_Extrait(liste, k, ";"));
  return champs;
}

}  // namespace

std::vector<std::string> Lignes_Lire(const std::filesystem::path& fichier) {
  std::ifstream flux(fichier, std::ios::binary);
  if (!flux) throw std::runtime_error("source illisible : " + fichier.string());
  std::vector<std::string> lignes;
  std::string ligne;
  while (std::getline(flux, ligne)) {
    // The file is opened in binary, so the CR of a CR LF end is still there and is removed by
    // hand.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    lignes.push_back(ligne);
  }
  return lignes;
}

Tableau_Source Tableau_Lire(const std::filesystem::path& fichier) {
  const std::vector<std::string> lignes = Lignes_Lire(fichier);
  Tableau_Source tableau;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    if (lignes[i].empty()) continue;
    std::vector<std::string> champs = Champs(lignes[i]);
    // The first line that is not blank becomes the header.
    if (tableau.entete.empty()) {
      tableau.entete = std::move(champs);
      continue;
    }
    if (champs.size() != tableau.entete.size()) {
      // `i` counts blank lines too, so the number matches the one a text editor shows.
      throw std::runtime_error(fichier.string() + ", ligne " + std::to_string(i + 1) + " : " +
                               std::to_string(champs.size()) + " champs au lieu de " +
                               std::to_string(tableau.entete.size()));
    }
    tableau.lignes.push_back(std::move(champs));
  }
  return tableau;
}

}  // namespace demo
