// One property of many elements rewritten in one pass: each record found once by its code,
// the new value made from the stored one, and every write reaching the table file together.

#include "catalogue/cls_bib_ouverture.h"

#include "catalogue/liste_codes.h"
#include "platform/app/procedure.h"
#include "platform/vb/conversion.h"
#include "table_donnees.h"

using platform::vb::Variant;

std::int32_t CLS_Bib_ouverture::Elements_Modifier(const std::string& liste, std::int16_t p,
                                                  const Nouvelle_Valeur& nouvelle) {
  return platform::app::Procedure(std::int32_t{0}, [&]() -> std::int32_t {
    if (!Table_Ouvrir()) return 0;
    std::int32_t ecrits = 0;
    Table_Donnees::Groupe groupe(*table_);
    for (const std::string& champ : liste_codes::Champs(liste)) {
      const double numero = platform::vb::RoundHalfEven(platform::vb::Val(champ));
      if (numero < 1 || numero > 32767) continue;
      const std::int32_t n = table_->Enregistrement_Du_Code(static_cast<std::int16_t>(numero));
      if (n < 1) continue;
      bool stocke = false;
      std::optional<Variant> valeur = nouvelle(Champ_Lire(n, p, stocke));
      if (!stocke || !valeur) continue;
      // A UNIQUE property goes through the single save, which keeps its values apart.
      if (Propriete_formule(p) == "UNIQUE") {
        if (Element_Sauve(Variant(), p, *valeur, nullptr, n)) ++ecrits;
        continue;
      }
      Champ_Ecrire(n, p, *valeur);
      ++ecrits;
    }
    if (ecrits > 0) modifie_ = true;
    groupe.Terminer_Signale();
    return ecrits;
  });
}
