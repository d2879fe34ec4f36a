#include "departements_nombreux.h"

#include "platform/vb/strings.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace demo {
namespace {

constexpr std::size_t kLargeur_Nom = 30;

std::size_t Colonne(const Tableau_Source& source, const std::string& nom) {
  const auto trouvee = std::find(source.entete.begin(), source.entete.end(), nom);
  if (trouvee == source.entete.end()) throw std::runtime_error("table des départements sans colonne \"" + nom + "\"");
  return static_cast<std::size_t>(trouvee - source.entete.begin());
}

}  // namespace

Tableau_Source Departements_Etendus(Tableau_Source source, std::int32_t nombre) {
  const std::size_t modeles = source.lignes.size();
  if (modeles == 0 || nombre <= static_cast<std::int32_t>(modeles)) return source;
  const std::size_t code = Colonne(source, "Code");
  const std::size_t numero = Colonne(source, "Numéro");
  const std::size_t nom = Colonne(source, "Nom");
  std::set<long> pris;
  for (const std::vector<std::string>& ligne : source.lignes) pris.insert(std::stol(ligne[code]));
  long suivant = 0;
  source.lignes.reserve(static_cast<std::size_t>(nombre));
  for (std::size_t rang = 1; source.lignes.size() < static_cast<std::size_t>(nombre); ++rang) {
    std::vector<std::string> copie = source.lignes[(rang - 1) % modeles];
    while (pris.count(++suivant) != 0) {
    }
    copie[code] = copie[numero] = std::to_string(suivant);
    const std::string suffixe = " " + std::to_string(rang);
    copie[nom] = platform::vb::Left(copie[nom], kLargeur_Nom - suffixe.size()) + suffixe;
    source.lignes.push_back(std::move(copie));
  }
  return source;
}

}  // namespace demo
