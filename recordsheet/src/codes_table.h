#pragma once
// The codes of the elements of the store's current table whose code is above 0, in table order.

#include "catalogue/cls_bib_ouverture.h"

#include <cstdint>
#include <vector>

std::vector<std::int16_t> Codes_Table(CLS_Bib_ouverture& bib);
// The store back on the catalogue's first table.
void Premiere_Table(CLS_Bib_ouverture& bib);
