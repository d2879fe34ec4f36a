// The save of a changed field, combo or check box of a heat pump, by the property it shows:
// the code stays unique, the family combo stores the chosen family's code, a list combo its
// chosen value's code, any other control its text. Each write is confirmed in the status bar.
#include "heatpumps/fiche_hexolar.h"
#include "heatpumps/propriete_famille.h"

#include "framework/gestdde.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

namespace {

using platform::vb::Variant;

constexpr std::int16_t Propriete_Code = 2;

}  // namespace

bool Fiche_Hexolar::Saisie_enregistre(CLS_Bib_ouverture& bib, platform::ui::Control& controle, std::int16_t& element) {
  const std::int16_t n = Tag_Numero(controle.Tag());
  if (!Propriete_Existe(bib, n)) return false;
  const auto message = [this](const std::string& texte) {
    GESTWIN::Barre_Etat_Message(c_.fenetre, GESTWIN::Alerte, texte);
  };
  auto* combo = dynamic_cast<platform::ui::ComboBox*>(&controle);
  if (n == Propriete_Code) {
    auto* champ = dynamic_cast<platform::ui::Saisie*>(&controle);
    if (champ == nullptr) return false;
    if (Saisie_Refusee(bib, n, champ->Text())) {
      // The field shows the code that stays the element's.
      std::int32_t enregistrement = 0;
      bib.Element_Charge(0, Variant(element), enregistrement);
      Saisie_Champ_Affiche(bib, enregistrement, *champ);
      return false;
    }
    if (!Champ_Enregistrer(bib, controle, element, n, Variant(champ->Text()))) return false;
    message("Le code de l'élément sélectionné a été modifié !");
    return true;
  }
  if (n == kPropriete_Famille) {
    // The title field of the family row takes no entry: only the combo chooses a family.
    if (combo == nullptr || combo->ListIndex() < 0) return false;
    const std::string codes = GESTDDE::Champ_Suite(combo->Tag(), 2, ";");
    const std::string code = GESTDDE::Champ_Extrait(codes, static_cast<std::int16_t>(combo->ListIndex() + 1), ";");
    if (!Champ_Enregistrer(bib, controle, element, n, Variant(code))) return false;
    message("La famille de l'élément sélectionné a été modifiée !");
    return true;
  }
  const std::optional<Variant> valeur = Valeur_Controle(bib, controle, n);
  if (!valeur.has_value()) return false;
  if (!Champ_Enregistrer(bib, controle, element, n, *valeur)) return false;
  message("La propriété '" + bib.Propriete_designation(n) + "' de l'élément sélectionné a été modifiée !");
  return true;
}

bool Fiche_Hexolar::Saisie_Refusee(CLS_Bib_ouverture& bib, std::int16_t propriete, const std::string& texte) {
  return Valeur_Tenue_Refusee(bib, Propriete_Code, propriete, texte,
                              "Le code saisi est déjà utilisé ! Modifiez le afin qu'il puisse être pris en compte...");
}
