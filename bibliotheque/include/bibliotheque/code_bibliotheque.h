#pragma once
// The library codes of the suite as the library object knows them: each library type's
// code word, title and the labels it gives to catalogue parameters 15 and 16.

#include <cstdint>
#include <string>
#include <vector>

struct Code_Bibliotheque {
  std::int32_t type = 0;
  std::string code;
  std::string titre;  // empty: the library object refuses the type
  bool reconnu = true;  // found from a catalogue's comment
  // Labels of parameters 16 and 15 (the study label is followed by the study name); all
  // three empty for a code without labels.
  std::string nature;
  std::string libelle_standard;
  std::string libelle_etude;
};

using Table_Codes_Bibliotheque = std::vector<Code_Bibliotheque>;

const Table_Codes_Bibliotheque& Codes_Bibliotheque_Dovrane();
const Table_Codes_Bibliotheque& Codes_Bibliotheque_Hexolar();
const Table_Codes_Bibliotheque& Codes_Bibliotheque_Mistrel();

const Code_Bibliotheque* Code_Bibliotheque_Du_Type(const Table_Codes_Bibliotheque& table, std::int32_t type);
const Code_Bibliotheque* Code_Bibliotheque_Du_Code(const Table_Codes_Bibliotheque& table, const std::string& code);
