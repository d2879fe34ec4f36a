#pragma once
// Print records of a file open in random mode with 341-byte records, numbered from 1.

#include "printing/enregistrement_impression.h"

#include <cstdint>
#include <string>

namespace impression {

std::int32_t Nombre_Enregistrements(std::int16_t fichier);
// A record beyond the end of the file is an empty record.
Enregistrement_Impression Enregistrement_Lire(std::int16_t fichier, std::int32_t numero);
void Enregistrement_Ecrire(std::int16_t fichier, std::int32_t numero, const Enregistrement_Impression& e);
// Opens a file of print records; 0 when it could not be opened.
std::int16_t Fichier_Enregistrements_Ouvrir(const std::string& chemin);

}  // namespace impression
