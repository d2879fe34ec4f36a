/*
 * Builds one table of library types per program and searches it by type or by code word. Each
 * table starts from the same thirteen common rows and adds its own. It is built at the first call
 * and not changed afterwards, so the pointers that the searches return stay valid while the
 * program runs.
 */
#include "bibliotheque/code_bibliotheque.h"

#include <algorithm>

namespace {

// `nature` is copied, not moved, because both labels after it still use it. The study label ends
// with a space, ready for the study's name.
Code_Bibliotheque Avec_Libelles(std::int32_t type, std::string code, std::string titre, std::string nature) {
  return {type,
          std::move(code),
          std::move(titre),
          true,
          nature,
          "Bibliothèque Standard des " + nature,
          "Catalogue des " + nature + " de l'étude "};
}

Table_Codes_Bibliotheque Codes_Communs() {
  Table_Codes_Bibliotheque table = {
      {1, "TUBES2", "Gestion des Tubes", true, "", "", ""},
      Avec_Libelles(2, "SNGH2", "Gestion des Singularités Hydrauliques", "Singularités Hydrauliques"),
      {3, "EQUH", "", true, "", "", ""},
      Avec_Libelles(4, "APPS", "Gestion des Appareils Sanitaires", "Appareils Sanitaires"),
      Avec_Libelles(5, "VITRAGES", "Gestion des Vitrages", "Vitrages"),
      Avec_Libelles(6, "MAT2", "Gestion des Matériaux", "Matériaux"),
      Avec_Libelles(7, "K2", "Gestion des Parois", "Parois"),
      Avec_Libelles(8, "SITES", "Gestion des Sites", "Sites"),
      Avec_Libelles(9, "DEPARTEMENTS", "Gestion des Départements", "Départements"),
      {10, "RADIATEURS", "Gestion des Radiateurs", false, "", "", ""},
      {11, "ENTREPRISES", "Gestion des Entreprises", false, "", "", ""},
      {12, "LINEIQUES", "Gestion des linéiques", false, "", "", ""},
      Avec_Libelles(13, "VITRAGES2", "Gestion des Vitrages", "Vitrages2"),
  };
  // The second glazing library shares the labels of the first.
  table.back().libelle_standard = "Bibliothèque Standard des Vitrages";
  // back() must be type 13, so a row added to the common list goes before it. Its nature keeps
  // "Vitrages2"; only the two labels lose the 2.
  table.back().libelle_etude = "Catalogue des Vitrages de l'étude ";
  return table;
}

}  // namespace

const Table_Codes_Bibliotheque& Codes_Bibliotheque_Dovrane() {
  static const Table_Codes_Bibliotheque table = [] {
    Table_Codes_Bibliotheque codes = Codes_Communs();
    codes.push_back({14, "STATIONS", "Gestion des Stations", true, "", "", ""});
    codes.push_back(Avec_Libelles(15, "U", "Gestion des Parois", "Parois"));
    return codes;
  }();
  return table;
}

// Type 15 is "CONDUITS" here but "U" in the Dovrane table, so a type number means nothing without
// its table.
const Table_Codes_Bibliotheque& Codes_Bibliotheque_Hexolar() {
  static const Table_Codes_Bibliotheque table = [] {
    Table_Codes_Bibliotheque codes = Codes_Communs();
    codes.push_back({15, "CONDUITS", "Gestion des conduits", true, "", "", ""});
    codes.push_back({16, "PAC", "Gestion des pompes a chaleur", true, "", "", ""});
    return codes;
  }();
  return table;
}

const Table_Codes_Bibliotheque& Codes_Bibliotheque_Mistrel() {
  static const Table_Codes_Bibliotheque table = [] {
    Table_Codes_Bibliotheque codes = Codes_Communs();
    codes.push_back({14, "STATIONS", "Gestion des Stations", true, "", "", ""});
    return codes;
  }();
  return table;
}

// Gives the first match, or null for an unknown type; the caller must test it.
const Code_Bibliotheque* Code_Bibliotheque_Du_Type(const Table_Codes_Bibliotheque& table, std::int32_t type) {
  const auto trouve = std::find_if(table.begin(), table.end(), [&](const auto& c) { return c.type == type; });
  return trouve == table.end() ? nullptr : &*trouve;
}

// The comparison is exact, case included: "VITRAGES" does not find "VITRAGES2", nor does "k2" find
// "K2".
const Code_Bibliotheque* Code_Bibliotheque_Du_Code(const Table_Codes_Bibliotheque& table, const std::string& code) {
  const auto trouve = std::find_if(table.begin(), table.end(), [&](const auto& c) { return c.code == code; });
  return trouve == table.end() ? nullptr : &*trouve;
}
