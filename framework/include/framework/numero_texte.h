// Codes, indexes and pane numbers that the windows keep in texts (tags, element codes,
// fields of requests and replies).
#pragma once

#include "platform/vb/conversion.h"
#include "platform/vb/whole_part.h"

#include <cstdint>
#include <string>

// The number a text starts with, as a 16-bit code; 0 when it starts with none or with one
// that no 16-bit code can hold.
inline std::int16_t Numero(const std::string& texte) {
  return platform::vb::WholePart<std::int16_t>(platform::vb::Val(texte)).value_or(0);
}
