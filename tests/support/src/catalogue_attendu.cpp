/*
 * Works out on a CatalogueSnapshot what a command should leave in it: the next code, a new record,
 * a name made unique, or the effect of a deletion. Supprime changes the snapshot in place, from
 * the lines that depend on a record, to the record, to the family lists that name it. Property
 * numbers count from 1, so property p sits at index p - 1.
 */
#include "test_support/catalogue_attendu.h"

#include "catalogue/type_propriete.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace attendu {

namespace {

std::string Deux_Chiffres(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A record too short to have the property counts as not holding the value, rather than failing.
bool Tenu(const SnapshotTable& table, int propriete, const std::string& valeur) {
  return std::any_of(table.records.begin(), table.records.end(), [&](const SnapshotRecord& r) {
    return static_cast<std::size_t>(propriete) <= r.size() && r[static_cast<std::size_t>(propriete - 1)] == valeur;
  });
}

}  // namespace

std::string Code_Suivant(const SnapshotTable& table, const std::string& compteur) {
  long depart = static_cast<long>(platform::vb::Val(compteur));
  if (depart == 0) depart = static_cast<long>(table.records.size());
  // The search begins after `depart`, so a counter of 32001 tries 2 first and reaches 1 only in
  // the second loop, once 2 to 32000 are taken.
  if (depart > 32000) depart = 1;
  for (long code = std::max(depart, 0L) + 1; code <= 32000; ++code) {
    if (!table.Holds(std::to_string(code))) return std::to_string(code);
  }
  for (long code = 1; code <= 32000; ++code) {
    if (!table.Holds(std::to_string(code))) return std::to_string(code);
  }
  return "0";
}

SnapshotRecord Nouveau(const SnapshotTable& table, const std::string& code, const std::map<int, std::string>& valeurs) {
  SnapshotRecord record;
  for (const std::int32_t type : table.types) {
    record.push_back(type == Type_Texte || type == Type_Image ? "" : "0");
  }
  if (!record.empty()) record[0] = code;
  // Applied after the code, so an entry for property 1 replaces it; a property that the table
  // lacks throws.
  for (const auto& [p, valeur] : valeurs) record.at(static_cast<std::size_t>(p - 1)) = valeur;
  return record;
}

std::string Unique(const SnapshotTable& table, int propriete, const std::string& base, int largeur,
                   const std::string& racine, int depuis) {
  // Two places are left for the number, so `largeur` must be at least 2: with 10, a taken
  // "ABCDEFGHIJ" and `depuis` 2 give "ABCDEFGH02".
  const auto tige = [&](const std::string& texte) { return platform::vb::Left(texte, static_cast<std::size_t>(largeur - 2)); };
  if (base.empty()) {
    for (int n = 1;; ++n) {
      const std::string candidat = tige(racine) + Deux_Chiffres(n);
      if (!Tenu(table, propriete, candidat)) return candidat;
    }
  }
  if (!Tenu(table, propriete, base)) return base;
  for (int n = depuis;; ++n) {
    const std::string candidat = tige(base) + Deux_Chiffres(n);
    if (!Tenu(table, propriete, candidat)) return candidat;
  }
}

const SnapshotRecord& Enregistrement(const SnapshotTable& table, const std::string& code) {
  for (const SnapshotRecord& r : table.records) {
    if (!r.empty() && r[0] == code) return r;
  }
  ADD_FAILURE() << "table " << table.name << " holds no record " << code;
  // The failure does not stop the test, so the caller still needs a reference that outlives the
  // call; the record is empty, and reading it with at() throws.
  static const SnapshotRecord aucun;
  return aucun;
}

std::size_t Sans(SnapshotTable& table, int propriete, const std::vector<std::string>& valeurs) {
  return table.Remove([&](const SnapshotRecord& r) {
    return std::find(valeurs.begin(), valeurs.end(), r.at(static_cast<std::size_t>(propriete - 1))) != valeurs.end();
  });
}

std::vector<std::string> Valeurs(const SnapshotTable& table, int propriete,
                                 const std::function<bool(const SnapshotRecord&)>& retenu) {
  std::vector<std::string> valeurs;
  for (const SnapshotRecord& r : table.records) {
    if (retenu(r)) valeurs.push_back(r.at(static_cast<std::size_t>(propriete - 1)));
  }
  return valeurs;
}

// With `par_numero` the key is property 2 reduced to its integer text, so "7.0" becomes "7";
// otherwise the code in property 1 serves as it is.
std::string Cle(const SnapshotRecord& element, const Lignes_De& lignes) {
  return lignes.par_numero ? std::to_string(static_cast<long>(platform::vb::Val(element.at(1)))) : element.at(0);
}

void Supprime(CatalogueSnapshot& catalogue, const std::string& table, const std::string& code,
              const std::optional<Lignes_De>& lignes) {
  // The lines go first, since their key is read from the element's record, which the next step
  // removes.
  if (lignes) Sans(catalogue.Table(lignes->table), lignes->propriete, {Cle(Enregistrement(catalogue.Table(table), code), *lignes)});
  Sans(catalogue.Table(table), 1, {code});
  Hors_Des_Familles(catalogue, {code});
}

void Hors_Des_Familles(CatalogueSnapshot& catalogue, const std::vector<std::string>& codes) {
  for (const test_support::SnapshotFamily& famille : catalogue.families) Hors_De_La_Famille(catalogue, famille.name, codes);
}

void Hors_De_La_Famille(CatalogueSnapshot& catalogue, const std::string& nom, const std::vector<std::string>& codes) {
  test_support::SnapshotFamily* famille = catalogue.Family(nom);
  if (famille == nullptr) return;
  std::string gardee;
  std::size_t debut = 0;
  // Only fields ended by ';' are tested, trimmed for the comparison but kept with their spaces:
  // "12; 7 ;30;" without "7" becomes "12;30;". What follows the last ';' is kept as it stands.
  for (std::size_t fin; (fin = famille->list.find(';', debut)) != std::string::npos; debut = fin + 1) {
    const std::string champ = famille->list.substr(debut, fin - debut);
    if (std::find(codes.begin(), codes.end(), platform::vb::Trim(champ)) == codes.end()) gardee += champ + ";";
  }
  famille->list = gardee + famille->list.substr(debut);
}

test_support::SnapshotFamily Famille(const std::string& nom, const std::string& titre, const std::string& liste) {
  return {.name = nom, .title = titre, .level = "1", .list = liste};
}

void Sans_La_Famille(CatalogueSnapshot& catalogue, const std::string& nom) {
  std::erase_if(catalogue.families, [&](const test_support::SnapshotFamily& f) { return f.name == nom; });
}

}  // namespace attendu
