// The keyboard moves between the fields of a station, following the sheet's two
// dimensions: Enter and Right go on, Down, Left and Up go the way they point.
#include "stations/fiche_mistrel.h"

#include "platform/app/interaction.h"
#include "platform/ui/keys.h"

#include <array>

namespace {

using namespace platform::ui;

enum Sens : std::int8_t { Bas, Suivant, Gauche, Haut, Aucun };

struct Voisins {
  std::int16_t bas, suivante, gauche, haut;
};

constexpr std::int16_t Premiere = 2;
constexpr std::int16_t Derniere = 18;
constexpr std::int16_t Propriete_Departement = 7;
// The targets of properties 2 to 18.
constexpr std::array<Voisins, Derniere - Premiere + 1> kVoisins = {{{3, 3, 18, 18},
                                                                  {7, 7, 2, 2},
                                                                  {5, 6, 7, 7},
                                                                  {16, 13, 6, 4},
                                                                  {13, 5, 4, 7},
                                                                  {4, 4, 3, 3},
                                                                  {10, 9, 13, 5},
                                                                  {11, 10, 8, 13},
                                                                  {12, 11, 9, 8},
                                                                  {16, 12, 10, 9},
                                                                  {14, 16, 11, 10},
                                                                  {14, 16, 5, 6},
                                                                  {17, 15, 16, 13},
                                                                  {18, 17, 14, 16},
                                                                  {15, 14, 13, 5},
                                                                  {2, 18, 15, 14},
                                                                  {2, 2, 17, 15}}};

// The direction of a key the sheet handles: `Aucun` for Home and End, false for any other key.
bool Classer(std::int16_t code, Sens& sens) {
  switch (code) {
    case vbKeyReturn:
    case vbKeyRight: sens = Suivant; return true;
    case vbKeyDown: sens = Bas; return true;
    case vbKeyLeft: sens = Gauche; return true;
    case vbKeyUp: sens = Haut; return true;
    case vbKeyHome:
    case vbKeyEnd: sens = Aucun; return true;
    default: return false;
  }
}

std::int16_t Cible(std::int16_t propriete, Sens sens, std::int16_t shift) {
  // The département combo keeps plain Up and Down for its list.
  const bool liste = propriete == Propriete_Departement && shift != vbCtrlMask;
  if (sens == Aucun || (liste && (sens == Bas || sens == Haut))) return 0;
  const Voisins& v = kVoisins[static_cast<std::size_t>(propriete - Premiere)];
  switch (sens) {
    case Bas: return v.bas;
    case Suivant: return v.suivante;
    case Gauche: return v.gauche;
    default: return v.haut;
  }
}

}  // namespace

std::int16_t Fiche_Mistrel::SaisieTexte_keydown(Control& controle, std::int16_t& KeyCode, std::int16_t Shift) {
  Sens sens = Aucun;
  if (!Classer(KeyCode, sens)) return KeyCode;
  const std::int16_t propriete = Tag_Numero(controle.Tag());
  if (propriete < Premiere || propriete > Derniere) {
    platform::app::MsgBox("Err : SaisieTexte_keydown  / Complement / Cp 01");
    return 0;
  }
  const std::int16_t cible = Cible(propriete, sens, Shift);
  if (cible != 0) Deplacer(cible, KeyCode);
  return 0;
}

// A hidden field lets the search go on with the next one of the property; a title field
// hands it to the combos.
void Fiche_Mistrel::Deplacer(std::int16_t propriete, std::int16_t& KeyCode) {
  for (Saisie* champ : c_.Saisie1.Elements()) {
    if (champ->Index() == 0 || Tag_Numero(champ->Tag()) != propriete) continue;
    if (champ->style_titre()) break;
    KeyCode = 0;
    if (champ->Visible()) {
      Focus_Donner(*champ);
      return;
    }
  }
  for (ComboBox* combo : c_.fiche_combo.Elements()) {
    if (Tag_Numero(combo->Tag()) != propriete) continue;
    KeyCode = 0;
    if (combo->Visible()) Focus_Donner(*combo);
    return;
  }
}
