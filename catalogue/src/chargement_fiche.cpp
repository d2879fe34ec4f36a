/*
 * Defines the global 16-bit Chargement_Fiche, which is zero at start.
 */
#include "catalogue/chargement_fiche.h"

std::int16_t Chargement_Fiche = 0;
