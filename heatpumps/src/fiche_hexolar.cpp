/*
 * Builds the Hexolar sheet as the shared sheet with Programme_Fiche::Hexolar fixed.
 */
#include "heatpumps/fiche_hexolar.h"

#include <utility>

Fiche_Hexolar::Fiche_Hexolar(Fiche_Controles controles, Menus_Detail menus)
    : Fiche_Hexolar_Mistrel(std::move(controles), menus, Programme_Fiche::Hexolar) {}
