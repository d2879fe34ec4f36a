/*
 * Reads the members packed in a catalogue file back into named lists of raw records, and compares
 * two such sets. Membres_Lire opens the catalogue for its code and record lengths, unpacks the
 * file into a temporary folder and cuts what it finds there into records or lines.
 * Membres_Attendus turns differences into test failures, while Entier_Lu and Sans let a test look
 * into the raw records or filter them.
 */
#include "test_support/catalogue_membres.h"

#include "catalogue/cls_bib_ouverture.h"
#include "framework/gestfich_conteneur.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace {

std::string Octets(const std::filesystem::path& chemin) {
  std::ifstream fichier(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

// A "\r" stays on its line and a final newline adds no empty one: "a\r\nb\n" gives "a\r" and "b".
std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> lignes;
  std::istringstream flux(texte);
  for (std::string ligne; std::getline(flux, ligne);) lignes.push_back(ligne);
  return lignes;
}

}  // namespace

namespace test_support {

Membres_Relus Membres_Lire(const std::string& fichier, const Dialecte_Catalogue& dialecte,
                            std::map<std::string, std::uintmax_t>* tailles) {
  Membres_Relus relu;
  CLS_Bib_ouverture magasin(dialecte);
  std::string chemin = fichier;
  EXPECT_TRUE(magasin.Fichier_base_ouvre(chemin, "", false)) << fichier;
  const std::string code = magasin.Code_bibliotheqUE();
  const TempFolder membres;
  EXPECT_TRUE(GESTFICH::Fichier_Conteneur_Lit(fichier, membres.windows())) << fichier;
  for (const auto& entree : std::filesystem::directory_iterator(membres.host())) {
    std::string nom = entree.path().filename().string();
    // Done before the prefix test, which is case-sensitive; the keys of the result are therefore
    // in capitals.
    std::transform(nom.begin(), nom.end(), nom.begin(), [](unsigned char c) { return std::toupper(c); });
    // Without the catalogue's code, catalogues of different codes give the same keys: with code
    // "ABC", "ABCPAR.CNC" becomes "PAR.CNC".
    if (nom.rfind(code, 0) == 0) nom.erase(0, code.size());
    const std::string octets = Octets(entree.path());
    if (tailles != nullptr) (*tailles)[nom] = octets.size();
    // A name such as "DON3.CNC" has eight characters and its fourth is the table's number: '3' -
    // '0' gives 3.
    if (nom.size() == 8 && nom.rfind("DON", 0) == 0) {
      std::int16_t table = static_cast<std::int16_t>(nom[3] - '0');
      // The table is asked for by number, and must be loaded before its record length is read
      // below.
      EXPECT_TRUE(magasin.Fichier_Propriete_charge("", table)) << nom;
      const auto longueur = static_cast<std::size_t>(magasin.Propriete_position_largeur(0));
      EXPECT_EQ(octets.size() % longueur, 0u) << nom << " holds a record cut short";
      std::vector<std::string>& enregistrements = relu[nom];
      // A last piece that is too short is kept too: 100 bytes at 40 a record give pieces of 40, 40
      // and 20.
      for (std::size_t debut = 0; debut < octets.size(); debut += longueur) {
        enregistrements.push_back(octets.substr(debut, longueur));
      }
    } else {
      relu[nom] = Lignes(octets);
    }
  }
  return relu;
}

void Membres_Attendus(const Membres_Relus& relu, const Membres_Relus& attendu) {
  // Lines of "PAR.CNC", from 0 its header.
  static const std::set<std::size_t> session{13, 14, 17, 23, 24, 25};
  // A member that is in `relu` alone shows only through this count; the loop below goes through
  // `attendu`.
  EXPECT_EQ(relu.size(), attendu.size());
  for (const auto& [membre, attendus] : attendu) {
    const auto lu = relu.find(membre);
    if (lu == relu.end()) {
      ADD_FAILURE() << membre << " is missing";
      continue;
    }
    const std::vector<std::string>& lus = lu->second;
    EXPECT_EQ(lus.size(), attendus.size()) << membre;
    // The first record that differs tells enough.
    for (std::size_t k = 0; k < std::min(lus.size(), attendus.size()); ++k) {
      // Here k counts from 0 but the message from 1, so k = 13 would be record 14.
      if ((membre == "PAR.CNC" && session.count(k) != 0) || lus[k] == attendus[k]) continue;
      ADD_FAILURE() << membre << ", record " << k + 1 << " differs: " << testing::PrintToString(lus[k]) << " for "
                    << testing::PrintToString(attendus[k]);
      break;
    }
  }
}

// Low byte first: bytes 34 12 (hexadecimal) give 0x1234, and FF FF gives -1. `at` throws when
// fewer than two bytes are left.
std::int16_t Entier_Lu(const std::string& enregistrement, std::size_t position) {
  const auto bas = static_cast<unsigned char>(enregistrement.at(position));
  const auto haut = static_cast<unsigned char>(enregistrement.at(position + 1));
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bas | (haut << 8)));
}

std::vector<std::string> Sans(const std::vector<std::string>& enregistrements,
                              const std::function<bool(const std::string&)>& retire) {
  std::vector<std::string> gardes;
  std::copy_if(enregistrements.begin(), enregistrements.end(), std::back_inserter(gardes),
               [&](const std::string& e) { return !retire(e); });
  return gardes;
}

}  // namespace test_support
