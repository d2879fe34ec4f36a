#pragma once
// The numbers the family dialog's files share: its window-table entry, and the properties
// it names, of the family table and of the heat pumps.

#include "framework/cls_programme.h"

#include <cstdint>

namespace Familles {

constexpr std::int16_t Fenetre = 9;
constexpr std::int16_t Propriete_Code = 2;
constexpr std::int16_t Propriete_Date = 4;

inline CLS_Fenetre& Entree() { return *Programme().fenetre(Fenetre); }

}  // namespace Familles
