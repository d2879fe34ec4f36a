/*
 * Supplies three tables of catalogue editors, each built at the first call and then returned by
 * reference. The Dovrane table is the base and the other two are derived from it, so a change to
 * one of its rows reaches them too, unless they drop that type.
 */
#include "framework/editeurs_bibliotheque.h"

#include <vector>

namespace {

// Takes the table by value, so the removal works on a copy and the shared base stays whole.
Table_Editeurs_Bibliotheque Sans_Type(Table_Editeurs_Bibliotheque table, std::int32_t type) {
  std::erase_if(table, [type](const Editeur_Bibliotheque& e) { return e.type == type; });
  return table;
}

}  // namespace

const Table_Editeurs_Bibliotheque& Editeurs_Bibliotheque_Dovrane() {
  // Each type number occurs once. The launcher stops at the first match, so a repeated number
  // would hide the later row. It also compares codes exactly, so "Quelmar" must be given in that
  // mixed case.
  static const Table_Editeurs_Bibliotheque table = {
      {1, "TUBES2", "Bibliothèque Standard des Tubes", "Catalogue des Tubes", "KALVORN"},
      {2, "SNGH2", "Bibliothèque Standard des Singularités Hydrauliques",
       "Catalogue des Singularités Hydrauliques", "PELDORA"},
      {3, "EQUH", "Bibliothèque Standard des Organes d'équilibrage", "Catalogue des Organes d'équilibrage",
       "NOSTRIM"},
      {4, "APPS", "Bibliothèque Standard des Appareils Sanitaires", "Catalogue des Appareils Sanitaires",
       "Quelmar"},
      {5, "VITRAGES", "Bibliothèque Standard des Vitrages", "Catalogue des Vitrages", "HALMIRE"},
      {6, "MAT2", "Bibliothèque Standard des Matériaux", "Catalogue des Matériaux", "ROSKAL"},
      {7, "K2", "Bibliothèque Standard des Parois", "Catalogue des Parois", "VIRELLE"},
      {8, "SITES", "Bibliothèque Standard des sites climatiques", "Catalogue des sites climatiques",
       "MOLDANE"},
      {9, "DEPARTEMENTS", "Bibliothèque Standard des Départements", "Catalogue des Départements", "DOVRANE"},
      {10, "RADIATEURS", "Bibliothèque Standard des Radiateurs", "Catalogue des Radiateurs", "FENTAWE"},
      {13, "VITRAGES2", "", "", ""},
      {14, "STATIONS", "Bibliothèque Standard des Stations", "Catalogue des Stations", "MISTREL"},
      {15, "U", "Bibliothèque Standard des Parois", "Catalogue des Parois", "GLORBEN"},
  };
  return table;
}

const Table_Editeurs_Bibliotheque& Editeurs_Bibliotheque_Hexolar() {
  static const Table_Editeurs_Bibliotheque table = [] {
    // Both types go before the new rows are added. Left in place, the base row "U" would be found
    // for type 15 ahead of "CONDUITS"; removed later, the new row would go with it.
    Table_Editeurs_Bibliotheque t = Sans_Type(Sans_Type(Editeurs_Bibliotheque_Dovrane(), 14), 15);
    t.push_back({15, "CONDUITS", "Bibliothèque Standard des Conduits", "Catalogue des Conduits", "DORVISK"});
    t.push_back({16, "PAC", "Bibliothèque Standard des pompes a chaleur", "Catalogue des PAC", "HEXOLAR"});
    return t;
  }();
  return table;
}

const Table_Editeurs_Bibliotheque& Editeurs_Bibliotheque_Mistrel() {
  // The base table without type 15, with nothing put in its place.
  static const Table_Editeurs_Bibliotheque table = Sans_Type(Editeurs_Bibliotheque_Dovrane(), 15);
  return table;
}
