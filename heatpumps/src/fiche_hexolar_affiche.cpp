// The display of a heat pump on the record sheet.
#include "heatpumps/fiche_hexolar.h"

#include "framework/drapeaux_programme.h"
#include "recordsheet/details.h"
#include "platform/vb/conversion.h"

namespace {

using platform::vb::Variant;

constexpr std::int16_t Propriete_Type = 4;
constexpr std::int16_t Propriete_Temperature_2 = 6;
constexpr float Temperature_Defaut = -7;
constexpr std::int16_t Type_Eau_Eau = 0;
// The fields of properties 5, 7 and 9, which a water/water heat pump does not use.
constexpr std::int16_t Champs_Air[] = {5, 11, 13};
constexpr std::int32_t Couleur_Grise = 0xBFBFBF;
constexpr std::int32_t Couleur_Blanc = 0xFFFFFF;

// The element is looked up by its code in the current table; the record number that comes back is
// dropped.
double Valeur(CLS_Bib_ouverture& bib, std::int16_t propriete, std::int16_t element) {
  std::int32_t enregistrement = 0;
  return bib.Element_Charge(propriete, Variant(element), enregistrement).NumberValue();
}

}  // namespace

void Fiche_Hexolar::Element_Affiche(std::int16_t /*pane*/, std::int16_t& element, const std::string& /*famille*/,
                                    std::int16_t /*table*/, CLS_Bib_ouverture& bib) {
  // A stored 0 counts as not filled in: it is written to the catalogue as -7 before
  // Champs_Afficher reads the fields, so displaying an element can change it.
  if (Propriete_Existe(bib, Propriete_Temperature_2) && Valeur(bib, Propriete_Temperature_2, element) == 0) {
    Enregistrer(bib, element, Propriete_Temperature_2, Variant(Temperature_Defaut), false);
  }
  std::int32_t enregistrement = Champs_Afficher(bib, element);
  {
    const Chargement_Fiche_Garde chargement;
    for (platform::ui::CheckBox* case_ : c_.Fiche_Check.Elements()) {
      const std::int16_t p = Tag_Numero(case_->Tag());
      // The boxes are read by the record number from Champs_Afficher; at 0 or below there is no
      // record to read, and each box keeps its state.
      if (!case_->Visible() || !Propriete_Existe(bib, p) || enregistrement <= 0) continue;
      case_->Value(bib.Element_Charge(p, Variant(), enregistrement).NumberValue() != 0 ? 1 : 0);
    }
  }
  for (platform::ui::ComboBox* combo : c_.fiche_combo.Elements()) {
    // A combo tagged with a negative number, such as "-2;ZONE", shows a bare value list tied to no
    // property, so it has no stored value to show.
    if (combo->Visible() && Tag_Numero(combo->Tag()) > 0) Fiche_Combo_Affiche(*combo, bib, element, 0);
  }
  // Property 4 is read next from the current table, so any table other than 1 is left first.
  if (bib.quel_numero_table() != 1) {
    std::int16_t principale = 0;
    bib.Fichier_Propriete_charge("", principale);
  }
  // Blanked as a fill of the program's: the empty texts are no entry of the user's.
  const bool eau_eau = Propriete_Existe(bib, Propriete_Type) && enregistrement > 0 &&
                       Valeur(bib, Propriete_Type, element) == Type_Eau_Eau;
  const Chargement_Fiche_Garde chargement;
  for (std::int16_t index : Champs_Air) {
    if (!c_.Saisie1.Exists(index)) continue;
    platform::ui::Saisie& champ = c_.Saisie1(index);
    // Colour and enabled state are set both ways, since the fields keep them from the element
    // shown before. The blanking touches the display alone: the stored values stay, and for
    // another type the text already filled in remains.
    champ.BackColor(eau_eau ? Couleur_Grise : Couleur_Blanc);
    if (eau_eau) champ.Text("");
    champ.Enabled(!eau_eau);
  }
  Details_Affiche(bib, element);
}

void Fiche_Hexolar::Details_Affiche(CLS_Bib_ouverture& bib, std::int16_t element) {
  Details_Remplir(*this, bib, element, Table_Details::Ordre::Enregistrement);
}
