// Sizes that the layout rules compute in twips as real numbers.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

inline std::int32_t Twips(float valeur) { return static_cast<std::int32_t>(std::lround(valeur)); }
// A width or height the rules would make negative is 0.
inline std::int32_t Taille(float valeur) { return std::max<std::int32_t>(0, Twips(valeur)); }
