#pragma once
// The heat pumps of a catalogue whose family number (property 11) is no family's of its
// table "FAMILLE": a heat pump in no family (0) is one of them, and every heat pump is when
// the catalogue has no family table. Read in one pass over each table; the store is left on
// its main table.

#include "catalogue/cls_bib_ouverture.h"

#include <cstdint>
#include <string>

struct Pompes_Sans_Famille {
  std::string codes;  // each followed by ";", in record order
  std::int32_t nombre = 0;
};

Pompes_Sans_Famille Pompes_Sans_Famille_Lire(CLS_Bib_ouverture& magasin);
