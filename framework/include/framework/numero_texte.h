// Codes, indexes and pane numbers that the windows keep in texts (tags, element codes,
// fields of requests and replies).
#pragma once

#include "platform/vb/conversion.h"

#include <cstdint>
#include <limits>
#include <string>

// The number a text starts with, as a 16-bit code; 0 when it starts with none or with one
// that no 16-bit code can hold.
inline std::int16_t Numero(const std::string& texte) {
  const double valeur = platform::vb::Val(texte);
  if (valeur < std::numeric_limits<std::int16_t>::min() || valeur > std::numeric_limits<std::int16_t>::max()) return 0;
  return static_cast<std::int16_t>(valeur);
}
