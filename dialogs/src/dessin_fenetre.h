#pragma once
// A dialog's design as data: the place of each control, in twips inside its container.

#include "platform/ui/form.h"

#include <cstdint>
#include <span>

struct Place_Controle {
  const char* nom;
  std::int16_t index;  // -1: the control is not in an array
  std::int32_t gauche;
  std::int32_t haut;
  std::int32_t largeur;
  std::int32_t hauteur;
};

// Moves each control of the table to its place; a control the form lacks is error 730.
void Controles_Placer(platform::ui::Form& form, std::span<const Place_Controle> places);
