// What the savers of Hexolar's and Mistrel's sheets share: the code of a chosen list entry,
// and the write of a value with the field shown back as stored.
#include "heatpumps/fiche_hexolar_mistrel.h"

namespace {

using platform::vb::Variant;

}  // namespace

std::optional<Variant> Fiche_Hexolar_Mistrel::Valeur_Liste(CLS_Bib_ouverture& bib, platform::ui::ComboBox& combo,
                                                           std::int16_t propriete) {
  const std::int16_t choix = combo.ListIndex();
  if (choix < 0) return std::nullopt;
  return bib.QCM_Valeur(bib.Propriete_affichage_format(propriete), 1, Variant(combo.List(choix)), 0);
}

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
