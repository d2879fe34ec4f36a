#pragma once
// Builds test catalogues in code, so that each test shows the data it relies on: the
// definition text with its value lists and tables, the records of each table, the families
// file, the parameters and any other member, packed into a .CAT container.
//
//   test_support::CatalogueBuilder catalogue("DEPARTEMENTS");
//   catalogue.ValueList("ZONE", {{"0", "H1"}, {"1", "H2"}})
//       .Table(1, "DEPARTEMENT")
//       .Property({.number = 1, .type = 1, .width = 2, .designation = "Code"})
//       .Property({.number = 2, .type = 8, .width = 30, .designation = "Nom", .formula = "UNIQUE"})
//       .Record(1, {std::int16_t{1}, "AIN"})
//       .Parameter(15, "Liste des Départements");
//   catalogue.WriteContainer(folder.windows("DEP.CAT"));

#include "platform/vb/variant.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace test_support {

struct PropertySpec {
  std::int16_t number = 0;
  std::int32_t type = 8;
  std::int32_t width = 0;
  std::string designation{};
  std::string formula{};
  std::string format{};  // list name of type 20, linked table of types 200 and 210
  std::int16_t unit = 0;
  std::int16_t entry = 0;
  std::int32_t display_width = 1000;
  std::string long_designation{};
  std::string print = "0|||";
  std::int32_t options = 0;
};

class CatalogueBuilder {
 public:
  explicit CatalogueBuilder(std::string code = "DEPARTEMENTS");

  // A value list; each row is its code line followed by its texts (label first).
  CatalogueBuilder& ValueList(const std::string& name, const std::vector<std::vector<std::string>>& rows,
                              const std::string& description = "Liste de test");
  // Starts a table; the properties that follow belong to it.
  CatalogueBuilder& Table(std::int16_t number, const std::string& name);
  CatalogueBuilder& Property(const PropertySpec& property);
  // One record of a table, a value per property in number order: numbers for numeric
  // types, texts for texts and picture ids, a date serial for dates. Missing values are
  // written as the type's zero (spaces for texts).
  CatalogueBuilder& Record(std::int16_t table, const std::vector<platform::vb::Variant>& values);
  // Bytes appended as they are to a table file (damaged or odd records).
  CatalogueBuilder& RawBytes(std::int16_t table, const std::string& bytes);
  // A value of the parameters file, by number (1 to 25), as its text form.
  CatalogueBuilder& Parameter(std::int16_t number, const std::string& text);
  CatalogueBuilder& Families(const std::string& text);
  // Any other member, by its suffix ("ICO1.CNC", "CARTEBMP.CNC"), bytes as they are.
  CatalogueBuilder& Member(const std::string& suffix, const std::string& bytes);
  // Replaces the generated definition by a text of the test's own (UTF-8, lines ended by
  // CR LF when written).
  CatalogueBuilder& DefinitionText(const std::string& text);
  // Leaves the parameters file out of the container.
  CatalogueBuilder& WithoutParameters();

  const std::string& code() const { return code_; }
  // Contents as they are on disk (Windows-1252).
  std::string Definition() const;
  std::string TableBytes(std::int16_t table) const;
  std::string ParametersFile() const;
  // Bytes of the record a Record() call would add to the table.
  std::string RecordBytes(std::int16_t table, const std::vector<platform::vb::Variant>& values) const;
  // The members by name (code + suffix), as the container holds them.
  std::map<std::string, std::string> Members() const;

  // The container: members back to back in name order, then the trailer with the comment
  // "<code> TAB <title> TAB" (parameter 15) and the version text.
  std::string Container(const std::string& version = "1,1") const;
  void WriteContainer(const std::string& windows_path, const std::string& version = "1,1") const;

 private:
  struct TableSpec {
    std::int16_t number;
    std::string name;
    std::vector<PropertySpec> properties;
    std::string bytes;
  };
  struct ListSpec {
    std::string name;
    std::string description;
    std::vector<std::vector<std::string>> rows;
  };
  TableSpec& TableOf(std::int16_t number);
  const TableSpec& TableOf(std::int16_t number) const;

  std::string code_;
  std::vector<ListSpec> lists_;
  std::vector<TableSpec> tables_;
  std::map<std::int16_t, std::string> parameters_;
  std::string families_;
  std::map<std::string, std::string> members_;
  std::string definition_text_;
  bool with_parameters_ = true;
};

// The type code of a catalogue parameter in "PAR.CNC" (1 to 25).
std::int16_t ParameterType(std::int16_t number);

}  // namespace test_support
