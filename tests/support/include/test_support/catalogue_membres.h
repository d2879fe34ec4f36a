#pragma once
// A saved catalogue read back as its container holds it: each table file cut into its
// records, each text file into its lines, so that two readings compare record by record.

#include "catalogue/dialecte_catalogue.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace test_support {

// By member name without the library code ("DON2.CNC", "CHE.CNC").
using Membres_Relus = std::map<std::string, std::vector<std::string>>;

// `tailles`, when given, receives the byte size of each member.
Membres_Relus Membres_Lire(const std::string& fichier, const Dialecte_Catalogue& dialecte,
                            std::map<std::string, std::uintmax_t>* tailles = nullptr);

// The catalogue read is the one expected, member by member and record by record, but for the
// parameters that a session writes whatever it does: the study's title and name, the family
// and the element last selected, the code counters.
void Membres_Attendus(const Membres_Relus& relu, const Membres_Relus& attendu);

// The 16-bit integer at that offset of a record.
std::int16_t Entier_Lu(const std::string& enregistrement, std::size_t position);

// The records without those that `retire` takes.
std::vector<std::string> Sans(const std::vector<std::string>& enregistrements,
                              const std::function<bool(const std::string&)>& retire);

}  // namespace test_support
