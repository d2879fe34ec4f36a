/*
 * Walks the definition's lines once and returns a French sentence for the first fault met, or an
 * empty text. Defaut recognises the section lines and hands each list to Liste_Defaut and each
 * property to Propriete_Defaut, then resumes at the line that ended the block. The [PROPRIETE]
 * marker heads both the rows of a list and the properties of a table; what tells them apart is
 * that lists are examined only before the first [TABLE] line and properties only after it.
 */
#include "definition_verifiee.h"

#include "catalogue/type_propriete.h"
#include "definition_texte.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <set>

namespace definition_verifiee {
namespace {

using definition_texte::Est;
using definition_texte::Section;

// The whole 16-bit number a numeric line holds as the store reads it, nothing when it holds
// none (a value beyond 16 bits, or no finite number).
std::optional<std::int16_t> Entier_16(const std::string& ligne) {
  double valeur = 0;
  try {
    // Rounded before the range test: "32767.4" becomes 32767 and passes, "32767.5" becomes 32768
    // and is refused.
    valeur = platform::vb::RoundHalfEven(platform::vb::Val(ligne));
  } catch (const std::exception&) {
    return std::nullopt;  // beyond a double
  }
  if (!std::isfinite(valeur) || valeur < std::numeric_limits<std::int16_t>::min() ||
      valeur > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(valeur);
}

bool Type_Connu(std::int32_t type) {
  switch (type) {
    case 0:  // a property without its type line
    case Type_Entier:
    case Type_Reel:
    case Type_Reel_Positif:
    case Type_Entier_Bis:
    case 5:
    case 6:
    case Type_Date:
    case Type_Texte:
    case Type_Entier_Long:
    case Type_Code_Liste:
    case Type_Image:
    case Type_Lien_Detail:
    case Type_Lien_Famille:
    case Type_Entier_Court: return true;
    default: return false;
  }
}

std::size_t Section_Suivante(const std::vector<std::string>& lignes, std::size_t depuis) {
  while (depuis < lignes.size() && !Section(lignes[depuis])) ++depuis;
  return depuis;
}

// The list that starts after its "[QCM]" line at `i`; `fin` receives the line that ends it.
std::string Liste_Defaut(const std::vector<std::string>& lignes, std::size_t i, std::size_t& fin) {
  const std::string nom = i + 1 < lignes.size() && !Section(lignes[i + 1]) ? platform::vb::Trim(lignes[i + 1]) : "";
  const std::string liste = "La liste '" + nom + "'";
  // The next section line bounds every header read below, so a header cut short is not a fault:
  // its absent lines are simply not examined.
  const std::size_t fin_entete = Section_Suivante(lignes, i + 1);
  // Header: name, description, edit right, columns, then three lines per column.
  const std::size_t entete = i + 1;
  if (entete + 3 < fin_entete) {
    const auto colonnes = Entier_16(lignes[entete + 3]);
    if (!colonnes) return liste + " a un nombre de colonnes incorrect : " + platform::vb::Trim(lignes[entete + 3]) + ".";
    // A negative count is taken as no columns; cast to an unsigned size as it stands, it would
    // become a huge loop bound.
    for (std::size_t k = 0; k < static_cast<std::size_t>(std::max<std::int16_t>(*colonnes, 0)); ++k) {
      // Column k has its three lines at entete + 3k + 4 to + 6, and only the last two must be
      // numbers. For k = 1 these are entete + 8 (format) and entete + 9 (unit).
      for (std::size_t ligne = entete + 3 * k + 5; ligne <= entete + 3 * k + 6 && ligne < fin_entete; ++ligne) {
        if (!Entier_16(lignes[ligne])) {
          return liste + " a, pour sa colonne " + std::to_string(k + 1) + ", " +
                 (ligne == entete + 3 * k + 6 ? "une unité incorrecte" : "un format incorrect") + " : " +
                 platform::vb::Trim(lignes[ligne]) + ".";
        }
      }
    }
  }
  // A row's code is a 16-bit number, as a list property stores it; a code listed twice names
  // two rows at once.
  std::set<double> codes;
  // Set only once the header is accepted; after a header fault the caller returns without using
  // `fin`.
  fin = fin_entete;
  // The rows are the [PROPRIETE] sections that follow one another directly; any other section line
  // ends the list.
  while (fin < lignes.size() && Est(lignes[fin], "[PROPRIETE]")) {
    const std::size_t debut = fin + 1;
    fin = Section_Suivante(lignes, debut);
    if (debut >= fin) continue;  // a row that has lost its lines
    if (!Entier_16(lignes[debut])) return liste + " a un code incorrect : " + platform::vb::Trim(lignes[debut]) + ".";
    // Codes are compared as numbers, not as text, so "12" and "12.0" are the same code.
    if (!codes.insert(platform::vb::Val(lignes[debut])).second) {
      return liste + " a deux fois le code " + platform::vb::Trim(lignes[debut]) + ".";
    }
  }
  return "";
}

std::string Propriete_Defaut(const std::vector<std::string>& lignes, std::size_t debut, std::size_t fin,
                             const std::string& table) {
  const std::string propriete = "La propriété " + platform::vb::Trim(lignes[debut]) + " de la table '" + table + "'";
  // The first line names the property in the message, the second is its type and the third its
  // unit. A line that the block does not reach is not a fault.
  if (debut + 1 < fin && !Type_Connu(definition_texte::Entier_Long(lignes[debut + 1]))) {
    return propriete + " a un type inconnu : " + platform::vb::Trim(lignes[debut + 1]) + ".";
  }
  if (debut + 2 < fin && !Entier_16(lignes[debut + 2])) {
    return propriete + " a une unité incorrecte : " + platform::vb::Trim(lignes[debut + 2]) + ".";
  }
  return "";
}

}  // namespace

std::string Defaut(const std::vector<std::string>& lignes) {
  constexpr std::size_t kLignes_Propriete = 12;
  bool tables = false;
  std::string table;
  for (std::size_t i = 0; i < lignes.size();) {
    if (!tables && Est(lignes[i], "[QCM]")) {
      std::size_t fin = i + 1;
      const std::string defaut = Liste_Defaut(lignes, i, fin);
      if (!defaut.empty()) return defaut;
      // `fin` is at least i + 1, even for a [QCM] line at the very end, so the walk always
      // advances.
      i = fin;
      continue;
    }
    if (Est(lignes[i], "[TABLE]")) {
      tables = true;
      // The name is the second line after [TABLE]; if a section line or the end comes first,
      // messages quote an empty name.
      table = i + 2 < lignes.size() && !Section(lignes[i + 1]) && !Section(lignes[i + 2])
                  ? platform::vb::Trim(lignes[i + 2])
                  : "";
      ++i;
      continue;
    }
    if (tables && Est(lignes[i], "[PROPRIETE]")) {
      const std::size_t debut = i + 1;
      // The block ends at the next section, at the end of the lines or after 12 lines; lines
      // beyond the twelfth are passed over one by one by the main loop.
      std::size_t fin = debut;
      while (fin < lignes.size() && fin - debut < kLignes_Propriete && !Section(lignes[fin])) ++fin;
      if (debut < fin) {
        const std::string defaut = Propriete_Defaut(lignes, debut, fin, table);
        if (!defaut.empty()) return defaut;
      }
      i = fin;
      continue;
    }
    ++i;
  }
  return "";
}

}  // namespace definition_verifiee
