#pragma once
// Hexolar's window on a small heat-pump catalogue of the test's own whose heat pumps carry a
// detail link to a table of lines and two properties of one value list, shown on the record
// sheet with a tab of the page under test, which no tab of Hexolar shows.

#include "hexolar_clics.h"

#include <cstdint>
#include <string>
#include <vector>

// AQUA (1) owns lines 1 "Brique" and 3 "Laine", GEO (2) line 2 "Béton"; AQUA's "Régime"
// holds row 1 of the list "REGIME", GEO's "Secours" row 2, and no heat pump row 3; the
// coefficient panel's properties 7 and 8 offer the list "ORIENTATION"; property 6, which a
// heat pump's display gives a default when 0, holds a temperature.
inline constexpr std::int16_t kAqua = 1;
inline constexpr std::int16_t kGeo = 2;
inline constexpr std::int16_t kRegime = 5;

class DetailsHexolarTest : public HexolarClicsTest {
 protected:
  // Starts on the catalogue and shows AQUA on the record sheet.
  void Demarrer();
  // The same, then the page of that tab key.
  void Demarrer_Page(const std::string& cle);

  void Pompe(std::int16_t code) { platform::ui::simulated_user::ClickNode(Arbre(), Noeud_Element("##1##", code)); }
  platform::ui::Grid& Grille() { return *fenetre->vaSpread1; }
  std::string Texte(std::int32_t col, std::int32_t row);
  // Row `row` of the grid, header first.
  std::vector<std::string> Rangee(std::int32_t row);
  // The lines of the detail table, each as "code:owner:designation:thickness": of pane 0's
  // store, or of another.
  std::vector<std::string> Lignes();
  std::vector<std::string> Lignes(CLS_Bib_ouverture& bib);
  void Outil(const std::string& cle) {
    platform::ui::simulated_user::ClickButton(*fenetre->Toolbar_details, fenetre->Toolbar_details->Buttons()(cle));
  }
};
