// The input fields of the older lineage's sheet, whose units are those of the program's
// unit table alone.
#include "heatpumps/fiche_hexolar_mistrel.h"

#include "framework/gestwin.h"

namespace {

constexpr std::int16_t Unite_Franc = 300;

}  // namespace

void Fiche_Hexolar_Mistrel::Saisie_Champs_init(Fiche_Controles::Tableau<platform::ui::Saisie>& controles,
                                               CLS_Bib_ouverture& bib) {
  Fiche::Saisie_Champs_init(controles, bib);
  // The template writes "Euro" for code 300; the unit table of these programs reads "F".
  for (platform::ui::Saisie* champ : controles.Elements()) {
    const std::int16_t p = Tag_Numero(champ->Tag());
    if (Propriete_Existe(bib, p) && bib.Propriete_visible(p) && bib.Propriete_unite(p) == Unite_Franc) {
      champ->unite(GESTWIN::Unite_lbl(Unite_Franc));
    }
  }
}
