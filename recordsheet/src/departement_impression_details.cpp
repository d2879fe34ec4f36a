// The detail lines of a département, placed in the printed table by their row number.
#include "departement_impression_details.h"

#include "catalogue/cls_bib_ouverture.h"
#include "platform/vb/conversion.h"
#include "printing/cls_imprime.h"
#include "recordsheet/departement_impression.h"
#include "recordsheet/details.h"

namespace Base_Departement {

using platform::vb::Variant;

void Details_Ecrire(CLS_Imprime& document, CLS_Bib_ouverture& magasin, std::int16_t code) {
  // Held for the whole function, since the heading designation, the list of codes and the loads
  // all read the detail table. If that table isn't found, Lignes gives nothing and no row is
  // written.
  Table_Details details(magasin, Departement_Details, code);

  document.Tableau_Creation(16, 1, -1, 3000);
  document.Tableau_titre(1, 1, magasin.Propriete_designation(Detail_Texte), 8000, 16, 9, -1, 2);
  const std::vector<std::int16_t> lignes = details.Lignes();
  document.Style_definir(16, 0, 2);

  for (const std::int16_t ligne : lignes) {
    std::int32_t n = 0;
    // Property 0 with the line's code finds the record and leaves its number in n; the two reads
    // below go by n.
    magasin.Element_Charge(0, Variant(ligne), n);
    const std::int16_t rang = platform::vb::CInt(magasin.Element_Charge(Ligne_Position, Variant(std::int16_t{0}), n));
    const std::string texte = platform::vb::CStr(magasin.Element_Charge(Detail_Texte, Variant(std::int16_t{0}), n));
    // The stored position is the row, so the loop order doesn't decide where a line lands.
    document.Tableau_Donnee(rang, 1, texte, 32, -1, -1, 2);
  }
  document.Tableau_Fin();
}

}  // namespace Base_Departement
