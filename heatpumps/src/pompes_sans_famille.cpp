#include "heatpumps/pompes_sans_famille.h"

#include "catalogue/liste_codes.h"

#include <vector>

namespace {

using platform::vb::Variant;

std::string Valeurs(CLS_Bib_ouverture& magasin, std::int16_t p) {
  return magasin.Element_Liste_Retourne(p, ";", 0, Variant(), 0, 0, Variant(), 0);
}

std::string Familles(CLS_Bib_ouverture& magasin) {
  std::int16_t table = 0;
  if (!magasin.Fichier_Propriete_charge("FAMILLE", table)) return "";
  const std::string numeros = Valeurs(magasin, 1);
  table = 0;
  magasin.Fichier_Propriete_charge("", table);
  return numeros;
}

}  // namespace

Pompes_Sans_Famille Pompes_Sans_Famille_Lire(CLS_Bib_ouverture& magasin) {
  const std::vector<std::string> codes = liste_codes::Champs(Valeurs(magasin, 1));
  const std::vector<std::string> liens = liste_codes::Champs(Valeurs(magasin, kPropriete_Famille));
  const liste_codes::Ensemble existantes(Familles(magasin));
  Pompes_Sans_Famille sans_famille;
  for (std::size_t k = 0; k < codes.size() && k < liens.size(); ++k) {
    if (existantes.Tient(liens[k])) continue;
    sans_famille.codes += codes[k] + ";";
    ++sans_famille.nombre;
  }
  return sans_famille;
}
