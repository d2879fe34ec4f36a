// Mistrel's main window and its station pages, built from its design.
#include "stations/principale_mistrel.h"

#include "stations/details_mistrel.h"
#include "stations/fiche_mistrel.h"
#include "stations/principale_dessin_mistrel.h"

#include <memory>

principale_mistrel::principale_mistrel()
    : principale_hexolar_mistrel(Profil_Bibliotheque_Mistrel(), Dessin_Mistrel(), Programme_Fiche::Mistrel) {
  Controles_Construire(Dessin().supplementaires, {{"DETAIL", Element(DETAIL)},
                                                  {"Label1", Element(Label1)},
                                                  {"vaSpread2", Element(vaSpread2)},
                                                  {"vaSpread3", Unique(vaSpread3)}});
  // The record sheet of the stations.
  Fiche_Services = std::make_unique<Fiche_Mistrel>(Controles_Fiche(),
                                                   Menus_Detail{Menu_ajouter_detail, Menu_supprimer_detail});
  Details_Installer(std::make_unique<Details_Mistrel>(Fiche_Services));
  taille_mensuelle_ = {vaSpread3->Width(), vaSpread3->Height()};
  // Without a catalogue chooser, a line's selection could only be refused.
  Toolbar_details->Buttons()("selection").Enabled(false);
  Pages_Station_Relier();
}
