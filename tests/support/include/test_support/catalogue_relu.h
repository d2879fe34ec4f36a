#pragma once
// A saved catalogue read back as the next session reads it, by a store of its own: every
// record of each table named, in record order, as the bytes the table holds.

#include "catalogue/dialecte_catalogue.h"

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

using Tables_Lues = std::map<std::string, std::vector<std::string>>;

Tables_Lues Catalogue_Relu(std::string fichier, const Dialecte_Catalogue& dialecte,
                           const std::vector<std::string>& tables);

// The records that differ between two readings, as (table, record number from 1); a record
// that one reading lacks, or a table, counts.
using Enregistrements = std::set<std::pair<std::string, std::size_t>>;
Enregistrements Enregistrements_Differents(const Tables_Lues& avant, const Tables_Lues& apres);

}  // namespace test_support
