/*
 * Enlarges a table by repeating its original rows in turn, giving each copy a free code and a
 * numbered name so that it stays distinct. The column sets at the top say which fields change;
 * other fields are copied as they are.
 */
#include "tables_nombreuses.h"

#include "platform/vb/strings.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace demo {

// Both columns of a copy receive the same number; no column needs a base 36 code.
const Colonnes_Copie kCopie_Departements{.codes = {"Code", "Numéro"}, .uniques = {}, .noms = {{"Nom", 30}}};
// A heat pump's code holds 8 characters, a station's 4: the copy's code in base 36 fits
// both and, at most 3 characters long below 46656, meets no code of the sources.
const Colonnes_Copie kCopie_Pac{.codes = {"N°"}, .uniques = {"Code"}, .noms = {{"Désignation", 50}}};
const Colonnes_Copie kCopie_Stations{.codes = {"N°"}, .uniques = {"Code"}, .noms = {{"Nom", 30}}};

namespace {

std::size_t Colonne(const Tableau_Source& source, const std::string& nom) {
  const auto trouvee = std::find(source.entete.begin(), source.entete.end(), nom);
  if (trouvee == source.entete.end()) throw std::runtime_error("table sans colonne \"" + nom + "\"");
  return static_cast<std::size_t>(trouvee - source.entete.begin());
}

std::vector<std::size_t> Colonnes(const Tableau_Source& source, const std::vector<std::string>& noms) {
  std::vector<std::size_t> colonnes;
  for (const std::string& nom : noms) colonnes.push_back(Colonne(source, nom));
  return colonnes;
}

// Digits are found from the lowest up, so each goes in front: 1000 = 27 × 36 + 28 gives "RS". The
// loop runs at least once, so 0 gives "0".
std::string Base_36(long nombre) {
  static constexpr char kChiffres[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string texte;
  do {
    texte.insert(texte.begin(), kChiffres[nombre % 36]);
    nombre /= 36;
  } while (nombre > 0);
  return texte;
}

}  // namespace

Tableau_Source Table_Etendue(Tableau_Source source, std::int32_t nombre, const Colonnes_Copie& colonnes) {
  // Fixed before the table grows, so only original rows serve as models. An empty table has none
  // and is returned unchanged.
  const std::size_t modeles = source.lignes.size();
  if (modeles == 0 || nombre <= static_cast<std::int32_t>(modeles)) return source;
  const std::vector<std::size_t> codes = Colonnes(source, colonnes.codes);
  const std::vector<std::size_t> uniques = Colonnes(source, colonnes.uniques);
  if (codes.empty()) throw std::runtime_error("table sans colonne de code");
  std::set<long> pris;
  // Only the first code column tells which numbers are taken; a value there that does not start
  // with a number makes stol throw.
  for (const std::vector<std::string>& ligne : source.lignes) pris.insert(std::stol(ligne[codes.front()]));
  long suivant = 0;
  source.lignes.reserve(static_cast<std::size_t>(nombre));
  for (std::size_t rang = 1; source.lignes.size() < static_cast<std::size_t>(nombre); ++rang) {
    // With 3 models, ranks 1, 2, 3 and 4 copy rows 0, 1, 2 and 0.
    std::vector<std::string> copie = source.lignes[(rang - 1) % modeles];
    // `suivant` only rises, so new codes need not be added to `pris`. With 1, 2 and 4 taken, the
    // copies get 3, 5 and 6.
    while (pris.count(++suivant) != 0) {
    }
    for (std::size_t c : codes) copie[c] = std::to_string(suivant);
    for (std::size_t c : uniques) copie[c] = Base_36(suivant);
    std::string suffixe(1, ' ');
    suffixe += std::to_string(rang);
    for (const auto& [nom, largeur] : colonnes.noms) {
      std::string& valeur = copie[Colonne(source, nom)];
      // The name is cut to leave room for the suffix: with a width of 30 and " 12", 27 characters
      // remain. The min keeps the unsigned subtraction from wrapping when the suffix is wider than
      // the column.
      valeur = platform::vb::Left(valeur, largeur - std::min(largeur, suffixe.size())) + suffixe;
    }
    source.lignes.push_back(std::move(copie));
  }
  return source;
}

}  // namespace demo
