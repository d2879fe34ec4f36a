#pragma once
// How many fields the catalogue stores of this process have read from their tables so far,
// and how many writes their table files took: a test tells by them how the work of an
// operation grows with the catalogue, without timing.

#include <cstdint>

std::int64_t Champs_Lus();
std::int64_t Ecritures_Tables();
