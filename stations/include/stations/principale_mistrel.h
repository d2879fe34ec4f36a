#pragma once
// Mistrel's main window: the template window made with Mistrel's profile and design, with
// the station pages of its record sheet.

#include "heatpumps/principale_hexolar_mistrel.h"

#include <memory>

class principale_mistrel : public principale_hexolar_mistrel {
 public:
  principale_mistrel();

  // The station pages -1 and -2 of the record sheet: the temperature frequencies in two
  // grids, the monthly data in one.
  Tableau<platform::ui::Frame> DETAIL{"DETAIL"};
  Tableau<platform::ui::Grid> vaSpread2{"vaSpread2"};
  std::unique_ptr<platform::ui::Grid> vaSpread3;

  // The station pages of pane 0's current station: the temperature frequencies (page -1) and
  // the monthly data (page -2).
  void affiche_frequence();
  void affiche_Donnee_mensuelle();
};
