#pragma once

#include <cstdint>

// The property of a heat pump that holds its family's number in the table "FAMILLE".
constexpr std::int16_t kPropriete_Famille = 11;
