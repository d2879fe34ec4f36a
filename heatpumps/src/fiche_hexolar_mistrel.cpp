/*
 * Hands the controls to the template sheet and keeps the menus and the program for later set-up.
 */
#include "heatpumps/fiche_hexolar_mistrel.h"

#include <utility>

Fiche_Hexolar_Mistrel::Fiche_Hexolar_Mistrel(Fiche_Controles controles, Menus_Detail menus, Programme_Fiche programme)
    : Fiche(std::move(controles)), menus_(menus), programme_(programme) {}
