#pragma once
// The table of a département's detail lines on its sheet.

#include <cstdint>

class CLS_Bib_ouverture;
class CLS_Imprime;

namespace Base_Departement {

// The lines whose owner is the département by the one key of the detail lines; the detail
// table is current while they are read, then the first table again.
void Details_Ecrire(CLS_Imprime& document, CLS_Bib_ouverture& magasin, std::int16_t code);

}  // namespace Base_Departement
