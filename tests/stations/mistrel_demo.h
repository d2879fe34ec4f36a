#pragma once
// Mistrel's window on the demo stations, for the window tests, and the controls that its
// design lays one over the other.

#include "fenetre_demo_fixture.h"
#include "platform/ui/layout_check.h"
#include "profiles/profils.h"
#include "stations/principale_mistrel.h"

#include <memory>

inline const Programme_Demo kMistrel{"MISTREL", "STATIONS", Profil_Mistrel,
                                     [] { return std::make_unique<principale_mistrel>(); }};

// Pages lie over the tab strip, and the family page over the page it replaces.
inline const platform::ui::layout::Rules kPages{
    {{"fiche", "onglet"}, {"DETAIL", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}};
