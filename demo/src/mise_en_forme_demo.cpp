/*
 * Turns a readable table of print records into a binary layout file. The header's names are
 * resolved once into setter functions, then each line fills a new record whose bytes are appended
 * to one string. The output is opened only after the last line has been converted, so a bad source
 * leaves an existing file untouched.
 */
#include "mise_en_forme_demo.h"

#include "framework/gestfich.h"
#include "platform/files/binary_access.h"
#include "platform/files/file_table.h"
#include "printing/enregistrement_impression.h"
#include "sources_demo.h"

#include <charconv>
#include <functional>
#include <map>
#include <stdexcept>

namespace demo {
namespace {

// The whole text must be a number that fits T: "12a", an empty cell and a decimal comma as in
// "1,5" are refused, and so is "40000" for a 16-bit field. `lieu` only serves the message.
template <typename T>
T Nombre(const std::string& texte, const std::string& lieu) {
  T valeur{};
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  if (erreur != std::errc() || fin != texte.data() + texte.size()) {
    throw std::runtime_error(lieu + " : \"" + texte + "\" n'est pas un nombre");
  }
  return valeur;
}

using Champ = std::function<void(Enregistrement_Impression&, const std::string&, const std::string&)>;

// Each setter receives the record, the cell's text and the place to name in an error. The map is
// static because Mise_en_Forme_Construire keeps pointers to its entries.
const std::map<std::string, Champ>& Champs() {
  static const std::map<std::string, Champ> champs = {
      {"Nature", [](auto& e, const auto& t, const auto& l) { e.Nature = Nombre<std::int16_t>(t, l); }},
      {"Sous_Nature", [](auto& e, const auto& t, const auto& l) { e.Sous_Nature = Nombre<std::int16_t>(t, l); }},
      {"Texte", [](auto& e, const auto& t, const auto&) { e.Texte = t; }},
      {"X", [](auto& e, const auto& t, const auto& l) { e.X = Nombre<std::int32_t>(t, l); }},
      {"Y", [](auto& e, const auto& t, const auto& l) { e.Y = Nombre<std::int32_t>(t, l); }},
      {"Police", [](auto& e, const auto& t, const auto&) { e.Police = t; }},
      {"Mode", [](auto& e, const auto& t, const auto& l) { e.Mode = Nombre<std::int16_t>(t, l); }},
      {"Attributs", [](auto& e, const auto& t, const auto& l) { e.Attributs = Nombre<std::int16_t>(t, l); }},
      {"Remplissage", [](auto& e, const auto& t, const auto& l) { e.Remplissage = Nombre<std::int16_t>(t, l); }},
      {"Taille", [](auto& e, const auto& t, const auto& l) { e.Taille = Nombre<float>(t, l); }},
      {"Indicateur", [](auto& e, const auto& t, const auto& l) { e.Indicateur = Nombre<std::int16_t>(t, l); }},
      {"Couleur", [](auto& e, const auto& t, const auto& l) { e.Couleur = Nombre<std::int32_t>(t, l); }},
  };
  return champs;
}

}  // namespace

bool Mise_en_Forme_Construire(const std::filesystem::path& source, const std::string& fichier,
                              std::vector<std::string>& erreurs) {
  try {
    const Tableau_Source tableau = Tableau_Lire(source);
    std::vector<const Champ*> colonnes;
    // Column 0 only names the record and is skipped, so colonnes[k] serves field k + 1 of a line.
    for (std::size_t k = 1; k < tableau.entete.size(); ++k) {
      const auto champ = Champs().find(tableau.entete[k]);
      if (champ == Champs().end()) throw std::runtime_error(source.string() + " : colonne inconnue " + tableau.entete[k]);
      colonnes.push_back(&champ->second);
    }
    std::string octets;
    for (std::size_t i = 0; i < tableau.lignes.size(); ++i) {
      // A new record for each line keeps the values of one line from leaking into the next.
      Enregistrement_Impression e;
      // Counts records from 1, without the header or blank lines, so it is not the line number in
      // the file.
      const std::string lieu = source.string() + ", enregistrement " + std::to_string(i + 1);
      for (std::size_t k = 0; k < colonnes.size(); ++k) (*colonnes[k])(e, tableau.lignes[i][k + 1], lieu);
      octets += e.Octets();
    }
    const std::int16_t numero = GESTFICH::Fichier_Ouvre(fichier, GESTFICH::Binaire, 0, false);
    if (numero == 0) {
      erreurs.push_back(fichier + " : écriture impossible");
      return false;
    }
    // Positions in the file count from 1, so this writes from its first byte.
    platform::files::PutBytes(numero, 1, octets);
    platform::files::Close(numero);
    return true;
  } catch (const std::exception& erreur) {
    erreurs.push_back(erreur.what());
    return false;
  }
}

}  // namespace demo
