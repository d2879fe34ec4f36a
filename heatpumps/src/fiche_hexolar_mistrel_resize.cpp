// The older lineage's page fit: the template's, with page 0's combos keeping 400 twips on the
// right and a size that would fall below 0 not applied; the station pages have nothing to fit.
#include "heatpumps/fiche_hexolar_mistrel.h"

namespace {

constexpr std::int16_t Page_Frequences = -1;
constexpr std::int16_t Page_Mensuelle = -2;

}  // namespace

void Fiche_Hexolar_Mistrel::fiche_resize(std::int16_t& page) {
  if (page == Page_Frequences || page == Page_Mensuelle) return;
  Fiche::fiche_resize(page);
}

Fiche::Regles_Ajustement Fiche_Hexolar_Mistrel::Ajustement() const {
  return {.marge_combos = 400, .taille_negative_laissee = true};
}
