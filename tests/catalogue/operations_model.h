#pragma once
// What the operation fuzzing compares of a catalogue: its elements and detail lines in record
// order, its user families and its parameters, in plain containers. The test says with them
// what each operation changes, and reads a store into the same form to compare.

#include "catalogue/cls_bib_ouverture.h"
#include "test_support/catalogue_builder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace operations_fuzz {

// Table 1 "DEPARTEMENT": 1 code, 2 name (8, width 12, UNIQUE), 3 zone (20 on "ZONE" of three
// values, STANDARD: the automatic families), 4 altitude (2), 5 readings (200 to "RELEVE" by its
// property 2); table 2 "RELEVE": 1 code, 2 owner, 3 month (8, width 8).
constexpr std::int16_t kName = 2;
constexpr std::int16_t kZone = 3;
constexpr std::int16_t kAltitude = 4;
constexpr std::int16_t kOwner = 2;
constexpr std::int16_t kMonth = 3;
constexpr int kZones = 3;

// One record: its code and its values from property 2 on, each as its trimmed text.
struct Record {
  std::int16_t code = 0;
  std::vector<std::string> values;
  bool operator==(const Record&) const = default;
};

struct Family {
  std::string name;
  std::string title;
  std::vector<std::int16_t> codes;
  bool operator==(const Family&) const = default;
};

struct Catalogue {
  std::vector<Record> elements;
  std::vector<Record> details;
  std::vector<Family> families;  // level 1, in file order
  // Parameters 1 to 23; 24 and 25 are where the next code search begins, not data.
  std::vector<std::string> parameters;
  bool operator==(const Catalogue&) const = default;

  const Record* Element(std::int16_t code) const;
  Record* Element(std::int16_t code);
  Family* FamilyNamed(const std::string& name);
  bool HoldsName(const std::string& name) const;
};

// The catalogue as the fuzzing starts it: elements 1 to 4 of zones 0, 1, 0, 2, detail lines
// of elements 1 (two) and 2, families "Nord" (1, 3) and "Sud" (2, 4); its parameters are
// those the store reads from it.
test_support::CatalogueBuilder Builder(const std::string& title);
Catalogue Initial();

// The store's current catalogue; the store is left on table 1.
Catalogue Read(CLS_Bib_ouverture& store);

// One line per record and family, for a failure message.
std::string Describe(const Catalogue& catalogue);

// The text a value takes once stored and read back, as Read gives it.
std::string Text(const platform::vb::Variant& value);

// The first text "01", "02", ... that no element has as its name, as the store makes one.
std::string FreeName(const Catalogue& catalogue);
// `name` when no element other than `code` holds it, otherwise its stem followed by "00",
// "01", ...: the value a UNIQUE name ends up with.
std::string UniqueName(const Catalogue& catalogue, const std::string& name, std::int16_t code);

}  // namespace operations_fuzz
