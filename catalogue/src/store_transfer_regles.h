#pragma once
// What a transfer between two stores carries from one step to the next.

#include "catalogue/cls_bib_ouverture.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

struct CLS_Bib_ouverture::Regles_Transfert {
  bool controle = false;           // the UNIQUE and STANDARD rules apply
  bool question_unique = false;    // a clash of a UNIQUE value is asked about
  bool question_standard = false;  // a change of the STANDARD value is asked about
  std::string valeur_unique;       // without the UNIQUE question: the value given, when not blank
  const CLS_Bib_ouverture::Transfert_Suivi* suivi = nullptr;  // the caller's, may be absent
};

// The elements whose records reach the target's file in one write.
constexpr std::size_t kElements_Par_Ecriture = 64;

// One element written into the target.
struct CLS_Bib_ouverture::Element_Transfere {
  double code_source = 0;
  std::int32_t code_cible = 0;
};

// A property of type 200 or 210 of the transferred table and the linked tables it names, or
// a table of lines that hang on the element's code.
struct CLS_Bib_ouverture::Lien_Transfert {
  std::int16_t propriete = 0;
  std::int32_t type = 0;
  std::int16_t lien = 0;  // property of the linked table holding the owner's code
  std::string table_source;
  std::string table_cible;
  bool entiere = false;  // a line with no code of its own: its first property is copied too
  bool par_numero = false;  // the lines hold the key of the element's number, not its code
};
