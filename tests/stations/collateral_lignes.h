#pragma once
// The rows of the collateral table, one list per editor.

#include "collateral_fixture.h"

#include <string>
#include <vector>

std::vector<Collateral_Cas> Lignes_Dovrane();
std::vector<Collateral_Cas> Lignes_Hexolar();
std::vector<Collateral_Cas> Lignes_Mistrel();
// The commands on a user family from the tree's menu, the same in every editor: "Renommer la
// Famille" (to `autre_nom`) and "Supprimer la Famille" on `famille`, and "Nouvelle Famille" where
// the menu makes the family itself (`nouvelle`).
std::vector<Collateral_Cas> Lignes_Des_Familles(const std::string& editeur, const std::string& famille,
                                                const std::string& autre_nom, bool nouvelle);
