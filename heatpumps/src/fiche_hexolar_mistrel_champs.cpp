// The input fields of the older lineage's sheet, whose units are those of the program's
// unit table alone (code 300 reads "F" there).
#include "heatpumps/fiche_hexolar_mistrel.h"

#include "framework/gestwin.h"

std::string Fiche_Hexolar_Mistrel::Unite_Texte(std::int16_t unite) const { return GESTWIN::Unite_lbl(unite); }
