#pragma once
// A saved catalogue read back whole by a store of its own: every table of its definition
// record by record, its families, its definition (value lists included) and its parameters,
// so that a test compares the catalogue before and after a command and prints what changed.

#include "catalogue/dialecte_catalogue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace test_support {

// A record's values from property 1 on, each the trimmed text of the value stored.
using SnapshotRecord = std::vector<std::string>;

struct SnapshotTable {
  std::int16_t number = 0;
  std::string name;
  std::vector<std::int32_t> types;      // of properties 1 on
  std::vector<SnapshotRecord> records;  // in record order
  std::int64_t torn_bytes = 0;          // bytes of the file past its last whole record
  bool operator==(const SnapshotTable&) const = default;

  // Removes the records that `gone` takes; how many went.
  std::size_t Remove(const std::function<bool(const SnapshotRecord&)>& gone);
  // The first record whose property 1 reads `code`; the test fails when there is none.
  SnapshotRecord& Record(const std::string& code);
  // Whether a record's property 1 reads `code`.
  bool Holds(const std::string& code) const;
};

struct SnapshotFamily {
  std::string name;
  std::string title;
  std::string level;
  std::string list;  // the data lines joined
  bool operator==(const SnapshotFamily&) const = default;
};

struct CatalogueSnapshot {
  bool opened = false;
  std::vector<SnapshotTable> tables;
  std::vector<SnapshotFamily> families;  // in file order
  // The definition's sections, each on one line: the table or value list it belongs to, its
  // header and its lines, so that a value-list entry reads "TYPE [PROPRIETE] 2 | Air/Air".
  std::vector<std::string> definition;
  std::vector<std::string> parameters;  // 1 to 25
  bool operator==(const CatalogueSnapshot&) const = default;

  SnapshotTable& Table(const std::string& name);
  const SnapshotTable& Table(const std::string& name) const;
  SnapshotFamily* Family(const std::string& name);
  std::string& Parameter(int number) { return parameters.at(static_cast<std::size_t>(number - 1)); }
};

CatalogueSnapshot ReadSnapshot(const std::string& file, const Dialecte_Catalogue& dialect);

// The catalogue without the parameters that a session writes whatever it does: the study's
// name that the library object gives the catalogue at each opening (13, 14), the family and
// element selected last (17, 23), and where the next code search begins (24, 25).
CatalogueSnapshot WithoutSessionParameters(CatalogueSnapshot catalogue);

// What changed from `before` to `after`, one line per record, family, definition section or
// parameter lost ("-"), gained ("+") or changed; "" when nothing did.
std::string SnapshotDifference(const CatalogueSnapshot& before, const CatalogueSnapshot& after);

}  // namespace test_support
