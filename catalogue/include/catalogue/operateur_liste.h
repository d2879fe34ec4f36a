#pragma once
// Condition operators of the element query: the record's value v against the value x given.

#include <cstdint>

enum Operateur_Liste : std::int16_t {
  Operateur_Egal = 0,             // v = x
  Operateur_Superieur = 1,        // v > x
  Operateur_Superieur_Egal = 2,   // v >= x
  Operateur_Inferieur = 3,        // v < x
  Operateur_Inferieur_Egal = 4,   // v <= x
  Operateur_Contient = 7,         // the text of x occurs in the text of v
};
