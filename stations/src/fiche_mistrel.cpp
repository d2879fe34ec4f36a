/*
 * Passes controls and menus to the base constructor, fixing the programme to Mistrel.
 */
#include "stations/fiche_mistrel.h"

#include <utility>

Fiche_Mistrel::Fiche_Mistrel(Fiche_Controles controles, Menus_Detail menus)
    : Fiche_Hexolar_Mistrel(std::move(controles), menus, Programme_Fiche::Mistrel) {}
