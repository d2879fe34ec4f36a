#pragma once
// The profiles of the three editors. The forms of the window tables are attached by each
// program's entry point (Fenetre_Declaree::instance); an entry without one has no form.

#include "framework/profil_programme.h"

// The départements editor, template of the other two.
Profil_Programme Profil_Dovrane();
// The heat-pump editor.
Profil_Programme Profil_Hexolar();
// The weather-station editor.
Profil_Programme Profil_Mistrel();
