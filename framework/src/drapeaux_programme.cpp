/*
 * Gives two shared integers their single definition, both starting at 0.
 */
#include "framework/drapeaux_programme.h"

std::int16_t Chargement_Fiche = 0;
std::int32_t Touche_Acceptee = 0;
