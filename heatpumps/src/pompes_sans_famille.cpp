/*
 * Collects the codes of the heat pumps whose family link matches no entry of the "FAMILLE" table.
 * The families are read first as one ';' separated text, the store goes back to its first table,
 * and each heat pump's link is then looked up in that list.
 */
#include "heatpumps/pompes_sans_famille.h"
#include "heatpumps/propriete_famille.h"

#include "catalogue/liste_codes.h"
#include "platform/vb/conversion.h"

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
  // An empty name with number 0 selects the first table again; without this the walk over the
  // links would read "FAMILLE" itself.
  magasin.Fichier_Propriete_charge("", table);
  return numeros;
}

}  // namespace

Pompes_Sans_Famille Pompes_Sans_Famille_Lire(CLS_Bib_ouverture& magasin) {
  const std::string familles = Familles(magasin);
  const liste_codes::Ensemble existantes(familles);
  const liste_codes::Entiers numeros(familles);
  // A whole-number link is looked up as the number its text spells.
  const auto existante = [&](const Variant& lien) {
    const platform::vb::VarType genre = lien.type();
    if (genre == platform::vb::VarType::Integer || genre == platform::vb::VarType::Long) {
      return numeros.Tient(static_cast<std::int64_t>(lien.NumberValue()));
    }
    return existantes.Tient(platform::vb::CStr(lien));
  };
  Pompes_Sans_Famille sans_famille;
  magasin.Element_Valeurs(kPropriete_Famille, [&](const Variant& code, const Variant& lien) {
    if (existante(lien)) return;
    // Every code is followed by ';', the last one too: orphans A1 and B2 give "A1;B2;" with nombre
    // at 2.
    sans_famille.codes.append(platform::vb::CStr(code)).push_back(';');
    ++sans_famille.nombre;
  });
  return sans_famille;
}
