#pragma once
// A change of the record sheet, then values typed in a detail grid, then "Annuler": the sheet's
// field of a property typed over as a person does, the cells typed, and the rows the grid then
// shows when "Annuler" takes back one of them.

#include "framework/numero_texte.h"
#include "mainwindow/principale.h"
#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The shown field of the sheet for that property.
inline platform::ui::Saisie& Champ_Propriete(principale& fenetre, std::int16_t propriete) {
  for (platform::ui::Saisie* champ : fenetre.Saisie1.Elements()) {
    if (Tag_Numero(champ->Tag()) == propriete && champ->Visible()) return *champ;
  }
  ADD_FAILURE() << "no field of property " << propriete;
  return fenetre.Saisie1(0);
}

// The field clicked, its text erased key by key, the new one typed and committed with Enter.
inline void Champ_Taper(principale& fenetre, std::int16_t propriete, const std::string& texte) {
  namespace user = platform::ui::simulated_user;
  platform::ui::Saisie& champ = Champ_Propriete(fenetre, propriete);
  user::Click(champ);
  user::PressKey(champ, platform::ui::vbKeyEnd);
  for (std::size_t k = champ.Text().size(); k > 0; --k) user::PressKey(champ, platform::ui::vbKeyBack);
  user::Type(champ, texte);
  user::PressKey(champ, platform::ui::vbKeyReturn);
}

// A text typed into a cell, and the text the cell shows once committed.
struct Cellule_Tapee {
  std::int32_t col, row;
  const char* tape;
  const char* montre;
};

// The grid's rows (header row first) once "Annuler" has taken back the cell `reprise` (-1:
// none of them): every other cell shows its committed text.
inline std::vector<std::vector<std::string>> Rangees_Apres_Annulation(std::vector<std::vector<std::string>> rangees,
                                                                      const std::vector<Cellule_Tapee>& cellules,
                                                                      int reprise) {
  for (int k = 0; k < static_cast<int>(cellules.size()); ++k) {
    const Cellule_Tapee& cellule = cellules[static_cast<std::size_t>(k)];
    if (k != reprise) rangees.at(static_cast<std::size_t>(cellule.row)).at(static_cast<std::size_t>(cellule.col)) = cellule.montre;
  }
  return rangees;
}
