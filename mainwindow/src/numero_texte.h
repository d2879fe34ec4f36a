// Codes, indexes and pane numbers that the window keeps in texts (tags, element codes).
#pragma once

#include "platform/vb/conversion.h"

#include <cstdint>
#include <string>

// The number a text starts with, as a 16-bit code; 0 when it starts with none.
inline std::int16_t Numero(const std::string& texte) { return static_cast<std::int16_t>(platform::vb::Val(texte)); }
