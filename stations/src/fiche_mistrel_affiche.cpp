// The display of a station on the record sheet: its fields, its combos, the two rows of its
// linked records and its picture.
#include "stations/fiche_mistrel.h"

#include "framework/drapeaux_programme.h"
#include "ligne_liee.h"

void Fiche_Mistrel::Element_Affiche(std::int16_t /*pane*/, std::int16_t& element, const std::string& /*famille*/,
                                    std::int16_t /*table*/, CLS_Bib_ouverture& bib) {
  Champs_Afficher(bib, element);
  for (platform::ui::ComboBox* combo : c_.fiche_combo.Elements()) {
    if (Tag_Numero(combo->Tag()) > 0) Fiche_Combo_Affiche(*combo, bib, element, 0);
  }
  Details_Affiche(bib, element);
  Fiche_Dessin_Affiche(bib, c_.fiche_dessin, element, Prop_Image);
}

// Both rows are written whole, headed by the designation of their link (none for a row
// without link): no cell keeps a value of the station shown before.
void Fiche_Mistrel::Details_Affiche(CLS_Bib_ouverture& bib, std::int16_t element) {
  const Chargement_Fiche_Garde chargement;
  platform::ui::Grid& grille = c_.vaSpread1;
  grille.MaxRows(2);
  for (std::int32_t ligne = 1; ligne <= 2; ++ligne) {
    const std::int16_t lien = Lien_Ligne(*this, ligne);
    grille.Col(0);
    grille.Row(ligne);
    grille.Text(bib.Propriete_designation(lien));
    const std::vector<std::string> textes = Textes_Lies(bib, element, lien, Colonnes_Detail, grille.MaxCols());
    for (std::int32_t col = 1; col <= grille.MaxCols(); ++col) {
      grille.Col(col);
      grille.Row(ligne);
      grille.Text(textes[static_cast<std::size_t>(col - 1)]);
    }
  }
}
