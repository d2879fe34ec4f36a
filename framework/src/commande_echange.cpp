/*
 * Builds and reads the semicolon-separated messages exchanged for records, with the code in the
 * first field. Values are joined without any escaping, so a semicolon inside one would shift the
 * fields after it.
 */
#include "framework/commande_echange.h"

#include "framework/gestdde.h"
#include "framework/numero_texte.h"
#include "platform/vb/strings.h"

#include <algorithm>

namespace Commande_Echange {

namespace {

// Str keeps a place for the sign, so 3 becomes " 3" with a leading space.
std::string Nombre(std::int32_t valeur) { return platform::vb::Str(platform::vb::Variant(valeur)); }

// A negative number is raised to 0, so callers need not test for one.
std::int16_t Code_Lu(const std::string& reponse, std::int16_t champ) {
  return std::max<std::int16_t>(Numero(GESTDDE::Champ_Extrait(reponse, champ, ";")), 0);
}

}  // namespace

// The second field stays empty to keep the family in the third: "A" and "F" give "A;;F;".
std::string Demande_Fiche(const std::string& code, const std::string& famille) {
  return code + ";;" + platform::vb::Trim(famille) + ";";
}

std::string Demande_Details(const std::string& code, std::int32_t ligne) { return code + ";0;" + Nombre(ligne) + ";"; }

// An absent line leaves its field empty instead of dropping it, so reste still starts at the
// fourth: "A", 2, no line, "r" and "f" give "A; 2;;r;f".
std::string Reponse(const std::string& code, std::int16_t element, std::optional<std::int16_t> ligne,
                    const std::string& reste, const std::string& fichier) {
  return code + ";" + Nombre(element) + ";" + (ligne ? Nombre(*ligne) : "") + ";" + reste + ";" + fichier;
}

Reponse_Lue Lire(const std::string& reponse) {
  return {.code = GESTDDE::Champ_Extrait(reponse, 1, ";"), .element = Code_Lu(reponse, 2), .ligne = Code_Lu(reponse, 3)};
}

}  // namespace Commande_Echange
