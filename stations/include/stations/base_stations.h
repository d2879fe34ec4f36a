#pragma once
// Mistrel's prints of pane 0's station catalogue into a started print document: one
// station's sheet (its identity, its temperature frequencies in two tables, its monthly data)
// and the list of every station.

#include <string>

class CLS_Bib_ouverture;
class CLS_Imprime;

namespace Base_Stations {

// The sheet of the station whose code the text holds. False, and nothing printed, when no
// station has that code.
bool Fiche_station_imprime(CLS_Imprime& document, const std::string& code, CLS_Bib_ouverture& magasin);
// Every station of the table in table order, whatever element or family is chosen.
bool Liste_stations_imprime(CLS_Imprime& document, CLS_Bib_ouverture& magasin);

}  // namespace Base_Stations
