#pragma once
// Puts the store back on the table that was current when it was made: the combos of the
// family dialog are set up on "FAMILLE", where a write must land afterwards.

#include "catalogue/cls_bib_ouverture.h"

#include <cstdint>

class Table_Courante_Gardee {
 public:
  explicit Table_Courante_Gardee(CLS_Bib_ouverture& bib) : bib_(bib), numero_(bib.quel_numero_table()) {}
  ~Table_Courante_Gardee() {
    if (bib_.quel_numero_table() == numero_) return;
    // Number 0 (no table loaded yet) selects the first table.
    std::int16_t numero = numero_;
    bib_.Fichier_Propriete_charge("", numero);
  }
  Table_Courante_Gardee(const Table_Courante_Gardee&) = delete;
  Table_Courante_Gardee& operator=(const Table_Courante_Gardee&) = delete;

 private:
  CLS_Bib_ouverture& bib_;
  std::int16_t numero_;
};
