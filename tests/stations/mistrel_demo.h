#pragma once
// Mistrel's window on the demo stations, for the window tests, and the controls that its
// design lays one over the other.

#include "fenetre_demo_fixture.h"
#include "platform/ui/layout_check.h"
#include "profiles/profils.h"
#include "stations/principale_mistrel.h"

#include <memory>
#include <string>
#include <vector>

inline const Programme_Demo kMistrel{"MISTREL", "STATIONS", Profil_Mistrel,
                                     [] { return std::make_unique<principale_mistrel>(); }};

// Pages lie over the tab strip, and the family page over the page it replaces.
inline const platform::ui::layout::Rules kPages{
    {{"fiche", "onglet"}, {"DETAIL", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}};

// What the two frequency grids of the "Fréquence" page show, column after column.
inline std::vector<std::string> Frequences_Grilles(principale_mistrel& mistrel) {
  std::vector<std::string> vues;
  for (std::int16_t g = 0; g <= 1; ++g) {
    platform::ui::Grid& grille = mistrel.vaSpread2(g);
    for (std::int32_t c = 1; c <= grille.MaxCols(); ++c) {
      grille.Col(c);
      grille.Row(1);
      vues.push_back(grille.Text());
    }
  }
  return vues;
}
