// What the savers of Hexolar's and Mistrel's sheets share: the value of a changed control,
// and its write with the field shown back as stored.
#include "heatpumps/fiche_hexolar_mistrel.h"

#include "catalogue/type_propriete.h"
#include "platform/vb/conversion.h"

namespace {

using platform::vb::Variant;

}  // namespace

// An empty result means there is nothing to store: a combo without a selection, or a control that
// is no combo, check box or input field. An emptied input field still gives a value, its empty
// text.
std::optional<Variant> Fiche_Hexolar_Mistrel::Valeur_Controle(CLS_Bib_ouverture& bib, platform::ui::Control& controle,
                                                              std::int16_t propriete) {
  if (auto* combo = dynamic_cast<platform::ui::ComboBox*>(&controle)) {
    const std::int16_t choix = combo->ListIndex();
    if (choix < 0) return std::nullopt;
    if (bib.Propriete_type(propriete) != Type_Code_Liste) return Variant(combo->Text());
    // A list property stores a code, not the text shown, so the chosen text is looked up in the
    // list's column 1.
    return bib.QCM_Valeur(bib.Propriete_affichage_format(propriete), 1, Variant(combo->List(choix)), 0);
  }
  if (auto* case_ = dynamic_cast<platform::ui::CheckBox*>(&controle)) {
    return Variant(static_cast<std::int16_t>(case_->Value() == platform::ui::vbChecked ? 1 : 0));
  }
  if (auto* champ = dynamic_cast<platform::ui::Saisie*>(&controle)) return Variant(champ->Text());
  return std::nullopt;
}

// The field is reloaded whether or not the write succeeded, so a refused entry gives way to the
// stored value. The load of property 0 serves to get the record number.
bool Fiche_Hexolar_Mistrel::Champ_Enregistrer(CLS_Bib_ouverture& bib, platform::ui::Control& controle,
                                              std::int16_t element, std::int16_t propriete, const Variant& valeur) {
  const bool enregistre = Enregistrer(bib, element, propriete, valeur, true);
  if (auto* champ = dynamic_cast<platform::ui::Saisie*>(&controle)) {
    std::int32_t enregistrement = 0;
    bib.Element_Charge(0, Variant(element), enregistrement);
    Saisie_Champ_Affiche(bib, enregistrement, *champ);
  }
  return enregistre;
}
