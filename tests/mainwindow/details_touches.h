#pragma once
// A table of keys pressed on the shown detail grid: from a clicked cell, the keys in turn,
// and the cell the cursor is on after them.

#include "mainwindow/principale.h"
#include "platform/ui/simulated_user.h"
#include "recordsheet/details.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct Touche_Cas {
  std::string nom;
  std::int32_t col, row;                  // the cell clicked first
  std::vector<std::int16_t> touches;      // pressed in turn
  std::vector<std::int32_t> grises;       // columns of row 2 made grey, or rows of column 1 (negative)
  std::int32_t attendue_col, attendue_row;
};

inline void PrintTo(const Touche_Cas& cas, std::ostream* os) { *os << cas.nom; }

inline std::string Nom_Touche_Cas(const testing::TestParamInfo<Touche_Cas>& cas) { return cas.param.nom; }

// Greys the case's cells, clicks its cell, presses its keys and checks where the cursor is.
inline void Touches_Verifier(principale& fenetre, const Touche_Cas& cas) {
  platform::ui::Grid& grille = *fenetre.vaSpread1;
  for (std::int32_t grise : cas.grises) {
    grille.Col(grise > 0 ? grise : 1);
    grille.Row(grise > 0 ? 2 : -grise);
    grille.BackColor(Detail_Gris);
  }
  platform::ui::simulated_user::ClickCell(grille, cas.col, cas.row);
  for (std::int16_t touche : cas.touches) platform::ui::simulated_user::PressKey(grille, touche);
  EXPECT_EQ(fenetre.Detail_Colonne, cas.attendue_col);
  EXPECT_EQ(fenetre.Detail_Ligne, cas.attendue_row);
  EXPECT_EQ(grille.ActiveCol(), cas.attendue_col);
  EXPECT_EQ(grille.ActiveRow(), cas.attendue_row);
}
