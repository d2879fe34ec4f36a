// The exchange of Hexolar and Mistrel: the template's exchange with their question, and the
// copy keeping its own values.
#include "heatpumps/echange_hexolar_mistrel.h"

#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <algorithm>

namespace Complement {

namespace {

using platform::vb::Variant;

std::string Valeur(CLS_Bib_ouverture& bib, std::int16_t p, std::int32_t enregistrement) {
  return platform::vb::Trim(platform::vb::CStr(bib.Element_Charge(p, Variant(std::int16_t{0}), enregistrement)));
}

// The copy keeps its own values. The displayed element leaves only once the copy exists, so
// where it leaves the catalogue (a built-in family) a unique value that both share would be
// renamed on the copy: that one is kept, as it would be had the displayed element gone first.
std::int16_t Unique_Partagee(CLS_Bib_ouverture& bib, std::int32_t affiche, CLS_Bib_ouverture& standard,
                             std::int32_t choisi, const std::string& famille) {
  if (famille.rfind("##", 0) != 0) return 0;
  const std::int16_t n = std::min(bib.Propriete_Nombre(), standard.Propriete_Nombre());
  for (std::int16_t p = 2; p <= n; ++p) {
    if (bib.Propriete_formule(p) != "UNIQUE") continue;
    return Valeur(bib, p, affiche) == Valeur(standard, p, choisi) ? p : 0;
  }
  return 0;
}

const Gestion_commune::Variante_Echange& Variante_Hexolar_Mistrel() {
  static const Gestion_commune::Variante_Echange variante{
      .question =
          [](const std::string& nom) {
            return "Voulez-vous remplacer totalement les caratéristiques de l'élément affiché par ceux de l'élément '" +
                   nom + "' ?";
          },
      .titre = "Remplacer les Caractéristiques de l'élément",
      .propriete_gardee = Unique_Partagee};
  return variante;
}

}  // namespace

void Gestion_Echange(CLS_Bib_ouverture& bib, std::int16_t code, const std::string& famille,
                     Gestion_commune::Fenetre_Echange& fenetre) {
  Gestion_commune::Gestion_Echange(bib, code, famille, fenetre, Variante_Hexolar_Mistrel());
}

}  // namespace Complement
