#pragma once
// What the element commands of the editors read of a family tag and of a catalogue's
// automatic families.

#include "catalogue/cls_bib_ouverture.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <cstdint>
#include <string>

// A family of the families file: neither the complete list, nor an automatic family, nor none.
inline bool Famille_Utilisateur(const std::string& famille) {
  return !famille.empty() && famille != "##1##" && famille.rfind("##F", 0) != 0;
}

// The first property of the store's current table whose formula is "STANDARD" (the one
// whose values make the automatic families); 0 when there is none.
inline std::int16_t Premiere_Propriete_Standard(const CLS_Bib_ouverture& magasin) {
  for (std::int16_t p = 1; p <= magasin.Propriete_Nombre(); ++p) {
    if (magasin.Propriete_formule(p) == "STANDARD") return p;
  }
  return 0;
}

// The automatic family of `magasin` that holds the element of that code of `source` (the same
// store or another of its kind): "##F" + its value of the first "STANDARD" property + "##";
// "" when `magasin` has no such property.
inline std::string Famille_Automatique_De(const CLS_Bib_ouverture& magasin, CLS_Bib_ouverture& source,
                                          std::int16_t code) {
  const std::int16_t p = Premiere_Propriete_Standard(magasin);
  if (p == 0) return "";
  std::int32_t enregistrement = 0;
  const platform::vb::Variant valeur = source.Element_Charge(p, platform::vb::Variant(code), enregistrement);
  return "##F" + platform::vb::Trim(platform::vb::Str(valeur)) + "##";
}
