#pragma once
// Small conversions of variant values shared by the store's sources.

#include "platform/vb/conversion.h"
#include "platform/vb/variant.h"

#include <string>

namespace valeurs {

// The number a value stands for: a number as it is, a text by the number it begins with
// ("." as decimal point, blanks ignored), anything else 0.
inline double Nombre(const platform::vb::Variant& valeur) {
  if (valeur.HoldsNumber()) return valeur.NumberValue();
  if (valeur.IsString()) return platform::vb::Val(valeur.StringValue());
  return 0;
}

// The text form of a value; Null gives "".
inline std::string Texte(const platform::vb::Variant& valeur) {
  return valeur.IsNull() ? std::string() : platform::vb::CStr(valeur);
}

}  // namespace valeurs
