#pragma once
// A départements table grown to a size of its own, to try the editor on a large catalogue.

#include "sources_demo.h"

#include <cstdint>

namespace demo {

// The source's rows, then copies of them in turn until `nombre` rows: each copy takes the
// smallest code no row has yet (so that 32,000 rows keep to 16-bit codes), that code as its
// number and its name followed by the copy's rank, cut to the name's 30 characters. A size
// not above the source's keeps it.
Tableau_Source Departements_Etendus(Tableau_Source source, std::int32_t nombre);

}  // namespace demo
