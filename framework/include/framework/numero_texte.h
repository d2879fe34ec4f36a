// Codes, indexes and pane numbers that the windows keep in texts (tags, element codes,
// fields of requests and replies).
#pragma once

#include "platform/vb/conversion.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

// The number a text starts with, as a 16-bit code; 0 when it starts with none or with one
// that no 16-bit code can hold.
inline std::int16_t Numero(const std::string& texte) {
  const double valeur = platform::vb::Val(texte);
  if (valeur < std::numeric_limits<std::int16_t>::min() || valeur > std::numeric_limits<std::int16_t>::max()) return 0;
  return static_cast<std::int16_t>(valeur);
}

// The 16-bit integer nearest a number, halves to the even one; none when no 16-bit integer
// is that near (a number beyond the range, an infinity, NaN).
inline std::optional<std::int16_t> Entier_16(double valeur) {
  const double entier = platform::vb::RoundHalfEven(valeur);
  if (!(entier >= std::numeric_limits<std::int16_t>::min() && entier <= std::numeric_limits<std::int16_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(entier);
}
