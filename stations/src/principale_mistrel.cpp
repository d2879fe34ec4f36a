// Mistrel's main window and its station pages, built from its design.
#include "stations/principale_mistrel.h"

#include "stations/principale_dessin_mistrel.h"

principale_mistrel::principale_mistrel()
    : principale_hexolar_mistrel(Profil_Bibliotheque_Mistrel(), Dessin_Mistrel(), Programme_Fiche::Mistrel) {
  Controles_Construire(Dessin().supplementaires, {{"DETAIL", Element(DETAIL)},
                                                  {"Label1", Element(Label1)},
                                                  {"vaSpread2", Element(vaSpread2)},
                                                  {"vaSpread3", Unique(vaSpread3)}});
  Pages_Station_Relier();
}
