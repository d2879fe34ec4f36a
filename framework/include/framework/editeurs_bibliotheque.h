#pragma once
// The sibling catalogue editors of the suite, as the library launcher knows them: the
// code word it recognises for each library type, the titles it reports and the program
// that edits that kind of library ("<program>.EXE" in the main folder).

#include <cstdint>
#include <string>
#include <vector>

struct Editeur_Bibliotheque {
  std::int32_t type = 0;
  std::string code;
  std::string titre_standard;
  std::string titre_catalogue;
  std::string programme;  // "": the type has no editor
};

using Table_Editeurs_Bibliotheque = std::vector<Editeur_Bibliotheque>;

const Table_Editeurs_Bibliotheque& Editeurs_Bibliotheque_Dovrane();
const Table_Editeurs_Bibliotheque& Editeurs_Bibliotheque_Hexolar();
const Table_Editeurs_Bibliotheque& Editeurs_Bibliotheque_Mistrel();
