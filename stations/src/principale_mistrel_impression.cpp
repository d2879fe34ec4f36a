// What Mistrel's print request prints: the station list, or the sheet of the station shown.
#include "stations/principale_mistrel.h"

#include "stations/base_stations.h"

bool principale_mistrel::Matiere_Imprimer(CLS_Imprime& document, const std::string& forme,
                                          const std::string& /*liste*/) {
  CLS_Bib_ouverture& magasin = *Bib_Ouverte[0];
  if (forme == "TAB") return Base_Stations::Liste_stations_imprime(document, magasin);
  if (Base_Stations::Fiche_station_imprime(document, Element_Courant[0], magasin)) return true;
  Impression_Refuser();
  return false;
}
