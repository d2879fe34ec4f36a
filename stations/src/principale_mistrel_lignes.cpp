// A copy of a station carries its frequency and monthly data: the lines of the detail table
// that hold the station's code, which the station's table has no link property to.
#include "stations/principale_mistrel.h"

#include "proprietes_station.h"

std::vector<CLS_Bib_ouverture::Lignes_Rattachees> principale_mistrel::Lignes_Rattachees() const {
  return {{"TEMPERATURE", Ligne_Station}};
}
