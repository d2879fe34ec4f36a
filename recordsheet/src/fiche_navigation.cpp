// The keyboard moves between the fields of the record sheet, in the order of the
// properties of the départements record (2 to 8).
#include "recordsheet/fiche.h"

#include "platform/app/interaction.h"
#include "platform/ui/keys.h"

namespace {

enum class Sens { Aucun, Avant, Bas, Haut, Arriere, Immobile };

constexpr std::int16_t Case_Cotiere = 8;
constexpr std::int16_t Vers_Bouton_Suivant = 9;
// Hidden fields are skipped, but never round the whole sheet.
constexpr int Sauts_Maximum = 8;

Sens Classer(std::int16_t touche, std::int16_t shift) {
  const bool ctrl = shift == platform::ui::vbCtrlMask;
  switch (touche) {
    case 13:
      return Sens::Avant;
    case 39:
      return ctrl ? Sens::Avant : Sens::Immobile;
    case 37:
      return ctrl ? Sens::Arriere : Sens::Immobile;
    case 40:
      return Sens::Bas;
    case 38:
      return Sens::Haut;
    case 36:
    case 35:
      return Sens::Immobile;
    default:
      return Sens::Aucun;
  }
}

// The position the key leads to from `position`, 0 for none.
std::int16_t Cible(std::int16_t position, Sens sens, bool ctrl, bool case_visible, bool bouton_visible) {
  // The combos (4, 5) keep plain Up and Down for their list; the check box has no Up.
  const bool liste = position == 4 || position == 5 || position == Case_Cotiere;
  const bool suivant = sens == Sens::Avant || (sens == Sens::Bas && (!liste || ctrl));
  const bool precedent =
      sens == Sens::Arriere || (sens == Sens::Haut && position != Case_Cotiere && (!liste || ctrl));
  if (suivant) {
    if (position >= 2 && position <= 6) return static_cast<std::int16_t>(position + 1);
    if (position == 7) return case_visible ? Case_Cotiere : 2;
    if (position == Case_Cotiere) return bouton_visible ? Vers_Bouton_Suivant : 2;
  } else if (precedent) {
    if (position == 2) return Case_Cotiere;
    if (position >= 3 && position <= Case_Cotiere) return static_cast<std::int16_t>(position - 1);
  }
  return 0;
}

void Focus(platform::ui::Control& controle, std::int16_t& KeyCode) {
  KeyCode = 0;
  Focus_Donner(controle);
}

}  // namespace

std::int16_t Fiche::SaisieTexte_keydown(platform::ui::Control& controle, std::int16_t& KeyCode, std::int16_t Shift) {
  const Sens sens = Classer(KeyCode, Shift);
  if (sens == Sens::Aucun) return KeyCode;
  std::int16_t position = Tag_Numero(controle.Tag());
  for (int saut = 0; saut < Sauts_Maximum && sens != Sens::Immobile; ++saut) {
    platform::ui::CheckBox* case_ = c_.Fiche_Check.Exists(1) ? &c_.Fiche_Check(1) : nullptr;
    platform::ui::Button3D* bouton = c_.saisie_c.Exists(2) ? &c_.saisie_c(2) : nullptr;
    const bool case_visible = case_ != nullptr && case_->Visible();
    const std::int16_t cible = Cible(position, sens, Shift == platform::ui::vbCtrlMask, case_visible,
                                     bouton != nullptr && bouton->Visible());
    if (cible == 0) break;
    if (cible == Vers_Bouton_Suivant) {
      Focus(*bouton, KeyCode);
      break;
    }
    if (cible == Case_Cotiere) {
      if (case_visible) Focus(*case_, KeyCode);
      break;
    }
    const std::int16_t suivante = Deplacer_Vers(cible, KeyCode, Shift);
    if (suivante == 0) break;
    position = suivante;
  }
  return 0;
}

// Gives the focus to the field of the property; its position when that field is hidden and
// the move goes on from it, 0 when done.
std::int16_t Fiche::Deplacer_Vers(std::int16_t position, std::int16_t& KeyCode, std::int16_t /*Shift*/) {
  for (platform::ui::Saisie* champ : c_.Saisie1.Elements()) {
    if (champ->Index() == 0 || Tag_Numero(champ->Tag()) != position) continue;
    if (champ->style_titre()) break;
    if (champ->Enabled() && champ->Visible()) {
      Focus(*champ, KeyCode);
      return 0;
    }
    return position;
  }
  for (platform::ui::ComboBox* combo : c_.fiche_combo.Elements()) {
    if (Tag_Numero(combo->Tag()) != position) continue;
    if (!combo->Visible()) return position;
    Focus(*combo, KeyCode);
    return 0;
  }
  if (Tag_Numero(c_.fiche_text.Tag()) == position) {
    Focus(c_.fiche_text, KeyCode);
    return 0;
  }
  platform::app::MsgBox("Err : SaisieTexte_keydown  / Complement / Cp 01");
  return 0;
}
