// The display of a station on the record sheet: its fields, its combos, the two rows of its
// linked records and its picture.
#include "stations/fiche_mistrel.h"

namespace {

// Heads a row of the grid with the designation of its link; property 0 (no link) reads as "".
void Ligne_Entete(platform::ui::Grid& grille, CLS_Bib_ouverture& bib, std::int32_t ligne, std::int16_t lien) {
  grille.MaxRows(ligne);
  grille.Col(0);
  grille.Row(ligne);
  grille.Text(bib.Propriete_designation(lien));
}

}  // namespace

void Fiche_Mistrel::Element_Affiche(std::int16_t /*pane*/, std::int16_t& element, const std::string& /*famille*/,
                                    std::int16_t /*table*/, CLS_Bib_ouverture& bib) {
  Champs_Afficher(bib, element);
  for (platform::ui::ComboBox* combo : c_.fiche_combo.Elements()) {
    if (Tag_Numero(combo->Tag()) > 0) Fiche_Combo_Affiche(*combo, bib, element, 0);
  }
  Details_Affiche(bib, element);
  platform::ui::Grid& grille = c_.vaSpread1;
  if (grille.MaxRows() == 0) Ligne_Entete(grille, bib, 1, Prop_Detail_1);
  if (grille.MaxRows() <= 1) Ligne_Entete(grille, bib, 2, Prop_Detail_2);
  Fiche_Dessin_Affiche(bib, c_.fiche_dessin, element, Prop_Image);
}
