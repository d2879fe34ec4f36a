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

  // The station pages' grid events (pages_station*.cpp): the frequency grids vaSpread2(0..1),
  // which the keys cross from one to the other, and the monthly grid vaSpread3.
  void vaSpread2_Change(std::int16_t Index, std::int32_t Col, std::int32_t Row);
  void vaSpread2_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t Shift);
  void vaSpread2_KeyPress(std::int16_t Index, std::int16_t& KeyAscii);
  void vaSpread2_LeaveCell(std::int16_t Index, std::int32_t Col, std::int32_t Row, std::int32_t NewCol,
                           std::int32_t NewRow, bool& Cancel);
  void vaSpread2_LostFocus(std::int16_t Index);
  void vaSpread3_Change(std::int32_t Col, std::int32_t Row);
  void vaSpread3_KeyDown(std::int16_t& KeyCode, std::int16_t Shift);
  void vaSpread3_KeyPress(std::int16_t& KeyAscii);
  void vaSpread3_LeaveCell(std::int32_t Col, std::int32_t Row, std::int32_t NewCol, std::int32_t NewRow, bool& Cancel);
  void vaSpread3_LostFocus();

 private:
  // The station pages: their grids' events tied to the handlers above.
  void Pages_Station_Relier();
  // The code of pane 0's station, 0 when none is shown.
  std::int16_t Station_Affichee() const;
  // Leaves frequency grid Index for the other one, entering its cell (NewCol, 1).
  void Frequence_Passer(std::int16_t& Index, std::int32_t NewCol);
  // Set while a handler moves a grid's active cell itself, so that the grid's own leave-cell
  // event does not repeat the move.
  bool pages_deplacement_ = false;
};
