// The keyboard moves between the fields of a heat pump, in a fixed cycle of its properties:
// 2, 3, 11, 4, 5, 7, 8, 9, 10, 12 and back to 2. A field that cannot take the focus is
// passed over in the same direction.
#include "heatpumps/fiche_hexolar.h"

#include "platform/app/interaction.h"
#include "platform/ui/keys.h"

#include <array>

namespace {

using namespace platform::ui;

enum class Sens : std::int8_t { Aucun, Suivant, Precedent };

struct Touche {
  bool geree = false;
  Sens sens = Sens::Aucun;
  // Whether the move also applies to the type combo, which keeps plain Up and Down.
  bool hors_liste = false;
};

struct Voisins {
  std::int16_t propriete, suivante, precedente;
};

constexpr std::int16_t Propriete_Type = 4;
constexpr std::array<Voisins, 11> kOrdre = {{{2, 3, 2},
                                             {3, 11, 2},
                                             {11, 4, 3},
                                             {4, 5, 11},
                                             {5, 7, 4},
                                             {6, 7, 5},
                                             {7, 8, 5},
                                             {8, 9, 7},
                                             {9, 10, 8},
                                             {10, 12, 9},
                                             {12, 2, 10}}};

Touche Classer(std::int16_t code, std::int16_t shift) {
  const bool ctrl = shift == vbCtrlMask;
  switch (code) {
    case vbKeyReturn:
      return {true, Sens::Suivant, true};
    case vbKeyDown:
      return {true, Sens::Suivant, ctrl};
    case vbKeyUp:
      return {true, Sens::Precedent, ctrl};
    case vbKeyRight:
      return {true, ctrl ? Sens::Suivant : Sens::Aucun, true};
    case vbKeyLeft:
      return {true, ctrl ? Sens::Precedent : Sens::Aucun, true};
    case vbKeyHome:
    case vbKeyEnd:
      return {true, Sens::Aucun, false};
    default:
      return {};
  }
}

// The property the key leads to from `propriete`, 0 for none.
std::int16_t Cible(std::int16_t propriete, const Touche& touche) {
  if (touche.sens == Sens::Aucun || (propriete == Propriete_Type && !touche.hors_liste)) return 0;
  for (const Voisins& v : kOrdre) {
    if (v.propriete == propriete) return touche.sens == Sens::Suivant ? v.suivante : v.precedente;
  }
  return 0;
}

}  // namespace

std::int16_t Fiche_Hexolar::SaisieTexte_keydown(Control& controle, std::int16_t& KeyCode, std::int16_t Shift) {
  const Touche touche = Classer(KeyCode, Shift);
  if (!touche.geree) return KeyCode;
  std::int16_t propriete = Tag_Numero(controle.Tag());
  // Each property of the cycle is tried once: a sheet where none takes the focus ends here.
  for (std::size_t essai = 0; essai < kOrdre.size(); ++essai) {
    const std::int16_t cible = Cible(propriete, touche);
    if (cible == 0) return 0;
    bool peut_recevoir = false;
    Control* suivant = Controle_Propriete(cible, peut_recevoir);
    if (suivant == nullptr) {
      platform::app::MsgBox("Err : SaisieTexte_keydown  / Complement / Cp 01");
      return 0;
    }
    if (peut_recevoir) {
      KeyCode = 0;
      Focus_Donner(*suivant);
      return 0;
    }
    propriete = cible;
  }
  return 0;
}

Control* Fiche_Hexolar::Controle_Propriete(std::int16_t propriete, bool& peut_recevoir) {
  for (Saisie* champ : c_.Saisie1.Elements()) {
    if (champ->Index() == 0 || Tag_Numero(champ->Tag()) != propriete) continue;
    if (champ->style_titre()) break;
    peut_recevoir = champ->Enabled() && champ->Visible();
    return champ;
  }
  for (ComboBox* combo : c_.fiche_combo.Elements()) {
    if (Tag_Numero(combo->Tag()) != propriete) continue;
    peut_recevoir = combo->Visible();
    return combo;
  }
  for (CheckBox* case_ : c_.Fiche_Check.Elements()) {
    if (Tag_Numero(case_->Tag()) != propriete) continue;
    peut_recevoir = case_->Visible();
    return case_;
  }
  return nullptr;
}
