// Hexolar's detail lines as records of the detail table, owned by their element.
#include "heatpumps/details_hexolar.h"

#include "recordsheet/fiche.h"

#include <algorithm>
#include <vector>

std::int16_t Details_Hexolar::Detail_Ajoute(CLS_Bib_ouverture& bib, std::int16_t element, std::int16_t position,
                                            platform::ui::TreeView* arbre, platform::ui::Node* parent) {
  // A line of no element would belong to none.
  if (element <= 0) return 0;
  Table_Details table(bib, fiche().Liaison_Detail, element);
  if (!table.Trouvee()) return 0;
  const std::vector<std::int16_t> lignes = table.Lignes(Table_Details::Ordre::Enregistrement);
  const std::int16_t code = Ligne_Creer(bib, table, arbre, parent);
  // The lines are in record order: the new one's record goes before the line in its place.
  if (code > 0 && position >= 1 && static_cast<std::size_t>(position) <= lignes.size()) {
    bib.Element_Place_Avant(code, lignes[static_cast<std::size_t>(position) - 1]);
  }
  return code;
}

void Details_Hexolar::Detail_Supprime(CLS_Bib_ouverture& bib, std::int16_t ligne, std::int16_t element,
                                      platform::ui::TreeView* arbre, platform::ui::Node* /*noeud*/) {
  if (ligne <= 0) return;
  Table_Details table(bib, fiche().Liaison_Detail, element);
  const std::vector<std::int16_t> lignes = table.Lignes(Table_Details::Ordre::Enregistrement);
  if (std::find(lignes.begin(), lignes.end(), ligne) == lignes.end()) return;
  Ligne_Effacer(bib, ligne, arbre);
}
