#pragma once
// The record sheets of départements in a print document started on its layout: a heading
// with the catalogue's title, then for each département of the list its labelled values
// and the table of its detail lines. Nothing of the catalogue is written; the store's
// current table is its first one again afterwards.

#include <cstdint>
#include <string>

class CLS_Bib_ouverture;
class CLS_Imprime;

namespace Base_Departement {

// Properties of the départements table that the sheet prints.
enum Departement_Proprietes : std::int16_t {
  Departement_Numero = 2,
  Departement_Nom = 3,
  Departement_Zone = 4,         // value-list code; the list is the display format
  Departement_Region = 5,       // value-list code, the same way
  Departement_Temperature = 6,  // display format and unit label
  Departement_Temperature_2 = 7,
  Departement_Cotier = 8,
  Departement_Details = 9,  // the display format names the detail table
};

// The property of the detail table whose designation titles the printed table and whose
// values fill it; each line is placed at its position (Ligne_Position of details.h).
constexpr std::int16_t Detail_Texte = 3;

// `liste` holds element codes each followed by ";". Always true.
bool Departement_Imprime(CLS_Imprime& document, const std::string& liste, CLS_Bib_ouverture& magasin);

}  // namespace Base_Departement
