#pragma once
// The store on one of its tables while the guard lives, then on the table given for the way
// back (0, the first table, unless said).

#include "catalogue/cls_bib_ouverture.h"

#include <cstdint>

class Table_Choisie {
 public:
  Table_Choisie(CLS_Bib_ouverture& magasin, std::int16_t table, std::int16_t retour = 0)
      : magasin_(magasin), retour_(retour) {
    magasin_.Fichier_Propriete_charge("", table);
  }
  ~Table_Choisie() { magasin_.Fichier_Propriete_charge("", retour_); }
  Table_Choisie(const Table_Choisie&) = delete;
  Table_Choisie& operator=(const Table_Choisie&) = delete;

 private:
  CLS_Bib_ouverture& magasin_;
  std::int16_t retour_;
};
