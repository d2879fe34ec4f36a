#pragma once
// What an operation changes, said of a catalogue read back: the store's rules as a model, with
// which the collateral table of the editors' commands and the operation fuzzing on the demo
// definitions name the change they expect.

#include "test_support/catalogue_snapshot.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace attendu {

using test_support::CatalogueSnapshot;
using test_support::SnapshotRecord;
using test_support::SnapshotTable;

// The code a new element of the table gets from a store just opened: the search begins after
// the counter kept in `compteur` (parameter 24 for table 1, 25 for table 2), or after the
// record count when that is 0, and takes the first code that no record holds, wrapping after
// 32000.
std::string Code_Suivant(const SnapshotTable& table, const std::string& compteur);

// A new record as the store makes it: the code, each property its default (0, or blank for a
// text or a picture), then the values given by property number.
SnapshotRecord Nouveau(const SnapshotTable& table, const std::string& code,
                       const std::map<int, std::string>& valeurs = {});

// The first value of a UNIQUE property of width `largeur` that no record holds, made from
// `base`: the base itself, else its stem (cut to largeur - 2) followed by a counter of two
// digits from `depuis`; an empty base starts from `racine` (the library code cut to
// largeur - 2 in Hexolar and Mistrel, "" in Dovrane) and the counter from 1.
std::string Unique(const SnapshotTable& table, int propriete, const std::string& base, int largeur,
                   const std::string& racine, int depuis);

// The first record of that code (property 1); the test fails when there is none.
const SnapshotRecord& Enregistrement(const SnapshotTable& table, const std::string& code);

// The records whose property p (from 1) reads one of `valeurs`; removed, how many.
std::size_t Sans(SnapshotTable& table, int propriete, const std::vector<std::string>& valeurs);
std::vector<std::string> Valeurs(const SnapshotTable& table, int propriete,
                                 const std::function<bool(const SnapshotRecord&)>& retenu);

// How the lines of a detail table name their element: by its code, or by its number (property
// 2) read as a number, in property `propriete`.
struct Lignes_De {
  std::string table;
  int propriete = 2;
  bool par_numero = false;
};
std::string Cle(const SnapshotRecord& element, const Lignes_De& lignes);

// A definitive deletion: the element's record, its lines, and its code out of every user family.
void Supprime(CatalogueSnapshot& catalogue, const std::string& table, const std::string& code,
              const std::optional<Lignes_De>& lignes);

// The codes leave every user family's list (a definitive deletion), or one family's.
void Hors_Des_Familles(CatalogueSnapshot& catalogue, const std::vector<std::string>& codes);
void Hors_De_La_Famille(CatalogueSnapshot& catalogue, const std::string& nom, const std::vector<std::string>& codes);

// A family block as the store appends it, and a family's block taken out.
test_support::SnapshotFamily Famille(const std::string& nom, const std::string& titre, const std::string& liste);
void Sans_La_Famille(CatalogueSnapshot& catalogue, const std::string& nom);

}  // namespace attendu
