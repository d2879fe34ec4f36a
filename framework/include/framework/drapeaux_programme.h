#pragma once
// The program-wide flags shared by the windows, the record sheet and the catalogue store.

#include <cstdint>

// Set (-1) around every filling of controls by the program; change handlers do nothing
// while it is set.
extern std::int16_t Chargement_Fiche;
// The key code a key-down handler lets through, 0 for a key it used itself; the matching
// key-press handler drops the character while it is 0.
extern std::int32_t Touche_Acceptee;
