#pragma once
// The new value of one element's property under the multiple edit's operation: numeric
// properties (types 1, 2 and 3) by the operation codes 0 to 4, text properties by 0 to 2.

#include "platform/vb/variant.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Modification_Multiple {

constexpr std::int16_t Fenetre = 8;

// The value to store, none when the operation leaves the element as it is; `hors_limites`
// when the result does not fit the property, which is then left as it is too.
struct Resultat {
  std::optional<platform::vb::Variant> valeur;
  bool hors_limites = false;
};

// `saisie` is the value entered, `stocke` the element's.
Resultat Nombre_Modifie(std::int32_t type, std::int16_t operation, double saisie, double stocke);
std::optional<platform::vb::Variant> Texte_Modifie(std::int16_t operation, const std::string& saisie,
                                                   const std::string& stocke);

}  // namespace Modification_Multiple
