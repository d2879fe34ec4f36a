/*
 * Reads chosen tables of a catalogue through CLS_Bib_ouverture, one line of text per record, and
 * lists the places where two such readings differ. A test reads the catalogue before and after an
 * operation, then compares the two results.
 */
#include "test_support/catalogue_relu.h"

#include "catalogue/cls_bib_ouverture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test_support {

Tables_Lues Catalogue_Relu(std::string fichier, const Dialecte_Catalogue& dialecte,
                           const std::vector<std::string>& tables) {
  CLS_Bib_ouverture relu(dialecte);
  Tables_Lues lues;
  if (!relu.Fichier_base_ouvre(fichier, "", false)) {
    ADD_FAILURE() << "the catalogue " << fichier << " does not open";
    return lues;
  }
  for (const std::string& table : tables) {
    std::int16_t numero = 0;
    if (!relu.Fichier_Propriete_charge(table, numero)) {
      ADD_FAILURE() << "no table " << table;
      continue;
    }
    // Made before the reading, so an empty table has an entry with no lines, while one that fails
    // to load has none.
    std::vector<std::string>& enregistrements = lues[table];
    const platform::vb::Variant aucun_code;
    // Records count from 1; the first number that is not given back marks the end.
    for (std::int32_t n = 1; relu.Element_Charge(0, aucun_code, n).NumberValue() == n; ++n) {
      enregistrements.push_back(relu.Ligne_Element_charge(static_cast<std::int16_t>(n)));
    }
  }
  return lues;
}

// Record 0 stands for a table that one side lacks. Lines {a, b} against {a} give record 2.
Enregistrements Enregistrements_Differents(const Tables_Lues& avant, const Tables_Lues& apres) {
  Enregistrements differents;
  const auto comparer = [&](const Tables_Lues& une, const Tables_Lues& autre) {
    static const std::vector<std::string> aucun;
    for (const auto& [table, lignes] : une) {
      const auto trouvee = autre.find(table);
      const std::vector<std::string>& autres = trouvee != autre.end() ? trouvee->second : aucun;
      if (trouvee == autre.end()) differents.emplace(table, 0);
      for (std::size_t k = 0; k < std::max(lignes.size(), autres.size()); ++k) {
        if (k >= lignes.size() || k >= autres.size() || lignes[k] != autres[k]) differents.emplace(table, k + 1);
      }
    }
  };
  // Each pass sees only the tables of its first argument, so both directions are needed to find a
  // table that either side lacks.
  comparer(avant, apres);
  comparer(apres, avant);
  return differents;
}

}  // namespace test_support
