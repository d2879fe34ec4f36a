// Mistrel's main window and its station pages, built from its design.
#include "stations/principale_mistrel.h"

#include "heatpumps/fiche_hexolar_mistrel.h"
#include "stations/principale_dessin_mistrel.h"

principale_mistrel::principale_mistrel() : principale(Profil_Bibliotheque_Mistrel(), Dessin_Mistrel()) {
  Controles_Construire(Dessin().supplementaires, {{"DETAIL", Element(DETAIL)},
                                                  {"Label1", Element(Label1)},
                                                  {"vaSpread2", Element(vaSpread2)},
                                                  {"vaSpread3", Unique(vaSpread3)}});
  Fiche_Services = std::make_unique<Fiche_Hexolar_Mistrel>(
      Controles_Fiche(), Menus_Detail{Menu_ajouter_detail, Menu_supprimer_detail}, Programme_Fiche::Mistrel);
}
