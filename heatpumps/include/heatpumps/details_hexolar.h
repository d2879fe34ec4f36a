#pragma once
// Hexolar's grid services: the lines of the detail table that the element's detail link
// names, in the order of their records, each owning element written in the property that
// the link's unit names. A line of column 1 gives its tree nodes their text; the keys move
// by the grid's own wrap marker (heatpumps/src/details_hexolar_touches.cpp), and a typed "."
// after column 1 is a decimal comma.

#include "recordsheet/details_dovrane.h"

#include <cstdint>

class Details_Hexolar : public Details_Dovrane {
 public:
  using Details_Dovrane::Details_Dovrane;

  // A record of the detail table owned by the element, at that position among its lines (after
  // the last one past them); 0 without element or detail table.
  std::int16_t Detail_Ajoute(CLS_Bib_ouverture& bib, std::int16_t element, std::int16_t position,
                             platform::ui::TreeView* arbre, platform::ui::Node* parent) override;
  // Deletes the line for good when it is one of the element's.
  void Detail_Supprime(CLS_Bib_ouverture& bib, std::int16_t ligne, std::int16_t element, platform::ui::TreeView* arbre,
                       platform::ui::Node* noeud) override;
  void Details_Change(platform::ui::Grid& grille, std::int32_t col, std::int32_t row, CLS_Bib_ouverture& bib,
                      std::int16_t element) override;
  // Column 1 and columns 2 to 4 do nothing; another column enters edit mode.
  void Details_Cellule_Clic(platform::ui::Grid& grille, std::int32_t col, std::int32_t row, CLS_Bib_ouverture& bib,
                            std::int16_t element) override;
  void Details_Touche(platform::ui::Grid& grille, std::int16_t& KeyCode, std::int16_t Shift, std::int32_t col,
                      std::int32_t row) override;
  void Details_Touche_Filtre(CLS_Bib_ouverture& bib, platform::ui::Grid& grille, std::int16_t& KeyAscii,
                             std::int32_t col, std::int32_t row) override;

  // Writes the cell (col, row) into the detail line `ligne`; the cell then shows what the
  // line holds.
  void Ligne_liee_sauve(CLS_Bib_ouverture& bib, std::int32_t col, std::int32_t row, std::int16_t element,
                        std::int16_t ligne);

  // The way the last key went: 1 forward, -1 back, 0 neither.
  std::int16_t Marqueur() const { return Marqueur_; }

 protected:
  // Entering a cell tells nothing.
  void Cellule_Entree(std::int32_t /*col*/, std::int32_t /*row*/) override {}

 private:
  // The nodes of the line get the text of its column 1, when an element or one of its
  // lines is selected in pane 0's tree.
  void Noeuds_Renommer(platform::ui::Grid& grille, std::int32_t row, std::int16_t ligne);

  std::int16_t Marqueur_ = 0;
};
