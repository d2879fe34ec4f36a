#pragma once
// How many fields the catalogue stores of this process have read from their tables so far:
// a test tells by it how the work of an operation grows with the catalogue, without timing.

#include <cstdint>

std::int64_t Champs_Lus();
