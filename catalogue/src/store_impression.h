#pragma once
// A column of the printed table of elements: the property it shows and what its print
// descriptor ("order|title 1|title 2|codes") makes of it.

#include "catalogue/cls_bib_ouverture.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

struct CLS_Bib_ouverture::Colonne_Imprimee {
  std::int16_t propriete = 0;
  double ordre = 0;
  std::int32_t type = 0;
  std::int16_t unite = 0;
  std::int32_t largeur = 0;  // the display width without its sign
  std::string format;        // display format, or the value list of a coded property
  std::string titre1;
  std::string titre2;
  bool en_codes = false;  // descriptor field 4
  // A value-list property printed as its code: the codes printed, for the legend.
  std::set<double> codes_imprimes{};
  // A value-list property printed as its label: the labels found so far, by code.
  std::map<double, std::string> libelles{};

  bool Codee() const;
};
