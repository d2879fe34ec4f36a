/*
 * Builds a catalogue in memory and writes it as one container file. Chained calls collect value
 * lists, tables, parameters, families and extra members; Members turns these into named contents,
 * and Container joins them with a directory at the end. A table must be declared before its
 * properties and records, and its properties before its records, because Record encodes at once
 * with the properties known then. Texts of records, parameters, families and the definition are
 * converted from UTF-8 to Windows-1252.
 */
#include "test_support/catalogue_builder.h"

#include "platform/ansi/windows1252.h"
#include "platform/files/paths.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace test_support {
namespace {

using platform::vb::Variant;

std::string LittleEndian(std::uint64_t value, std::size_t count) {
  std::string bytes(count, '\0');
  for (std::size_t i = 0; i < count; ++i) {
    bytes[i] = static_cast<char>(value & 0xFF);
    value >>= 8;
  }
  return bytes;
}

// The width counts Windows-1252 bytes, so the conversion comes first: "é" is two bytes in UTF-8
// and one here. A longer text is cut to the width.
std::string Padded(const std::string& utf8, std::size_t width) {
  std::string bytes = platform::ansi::FromUtf8(utf8);
  bytes.resize(width, ' ');
  return bytes;
}

double Number(const Variant& v) { return v.HoldsNumber() ? v.NumberValue() : 0; }

// The field as the catalogue format stores it: integers and reals little-endian, texts
// space-padded, a picture's 8-character id, a date as kind 7 and its serial; a field
// narrower than its value keeps the low bytes.
std::string Field(const PropertySpec& p, const Variant& v) {
  const auto width = static_cast<std::size_t>(std::max(p.width, 0));
  std::string bytes;
  switch (p.type) {
    case 1: case 4: case 20: case 200: case 300:
      // Halves round away from zero and negatives are stored in two's complement: 2.5 gives 03 00,
      // -1 gives FF FF.
      bytes = LittleEndian(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(Number(v)))), 2);
      break;
    case 9: bytes = LittleEndian(static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(Number(v)))), 4); break;
    case 210:
      // The field may be narrower than 4 bytes: 70000 in a width of 3 gives 70 11 01.
      bytes = LittleEndian(static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(Number(v)))), std::min<std::size_t>(width, 4));
      break;
    case 2: case 3: bytes = LittleEndian(std::bit_cast<std::uint32_t>(static_cast<float>(Number(v))), 4); break;
    case 8: return Padded(v.IsString() ? v.StringValue() : "", width);
    case 100: bytes = Padded(v.IsString() ? v.StringValue() : "", 8); break;
    case 7: bytes = LittleEndian(7, 2) + LittleEndian(std::bit_cast<std::uint64_t>(Number(v)), 8); break;
    default: bytes = ""; break;
  }
  // Spaces fill whatever the value leaves, after numbers too: 5 as type 1 in a width of 4 gives 05
  // 00 20 20. An unlisted type leaves the whole field as spaces.
  bytes.resize(std::min(bytes.size(), width));
  return bytes + std::string(width - bytes.size(), ' ');
}

std::string ParameterDefault(std::int16_t type) {
  switch (type) {
    case 1: case 3: case 9: return "0";
    case 4: return "Faux";
    default: return "";
  }
}

}  // namespace

// The tests run upwards, so each bound covers only what the earlier ones let through: 10 and 11
// give 4, 12 to 19 give 8, 21 and above give 9.
std::int16_t ParameterType(std::int16_t number) {
  if (number <= 8) return 1;
  if (number == 9) return 3;
  if (number <= 11) return 4;
  if (number <= 19) return 8;
  if (number == 20) return 7;
  return 9;
}

CatalogueBuilder::CatalogueBuilder(std::string code) : code_(std::move(code)) {}

CatalogueBuilder& CatalogueBuilder::ValueList(const std::string& name,
                                              const std::vector<std::vector<std::string>>& rows,
                                              const std::string& description) {
  lists_.push_back({name, description, rows});
  return *this;
}

CatalogueBuilder& CatalogueBuilder::Table(std::int16_t number, const std::string& name) {
  tables_.push_back({number, name, {}, {}});
  return *this;
}

CatalogueBuilder& CatalogueBuilder::Property(const PropertySpec& property) {
  if (tables_.empty()) throw std::logic_error("Property() before Table()");
  tables_.back().properties.push_back(property);
  return *this;
}

CatalogueBuilder::TableSpec& CatalogueBuilder::TableOf(std::int16_t number) {
  for (TableSpec& table : tables_) {
    if (table.number == number) return table;
  }
  throw std::logic_error("no table " + std::to_string(number));
}

const CatalogueBuilder::TableSpec& CatalogueBuilder::TableOf(std::int16_t number) const {
  return const_cast<CatalogueBuilder*>(this)->TableOf(number);
}

std::string CatalogueBuilder::RecordBytes(std::int16_t table, const std::vector<Variant>& values) const {
  std::vector<PropertySpec> properties = TableOf(table).properties;
  // Values are matched to properties by ascending number, not by order of declaration: with 2
  // declared before 1, values[0] goes to property 1. Sorting a copy leaves the declared order to
  // Definition.
  std::sort(properties.begin(), properties.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
  std::string record;
  for (std::size_t i = 0; i < properties.size(); ++i) {
    // A record may give fewer values than the table has properties; the rest are encoded from a
    // default Variant, and surplus values are ignored.
    record += Field(properties[i], i < values.size() ? values[i] : Variant());
  }
  return record;
}

CatalogueBuilder& CatalogueBuilder::Record(std::int16_t table, const std::vector<Variant>& values) {
  TableOf(table).bytes += RecordBytes(table, values);
  return *this;
}

CatalogueBuilder& CatalogueBuilder::RawBytes(std::int16_t table, const std::string& bytes) {
  // The length is not checked against the record width, so a table can be made to end in a partial
  // record.
  TableOf(table).bytes += bytes;
  return *this;
}

CatalogueBuilder& CatalogueBuilder::Parameter(std::int16_t number, const std::string& text) {
  // Numbers outside 1 to 25 are kept, but ParametersFile writes none of them.
  parameters_[number] = text;
  return *this;
}

CatalogueBuilder& CatalogueBuilder::Families(const std::string& text) {
  families_ = text;
  return *this;
}

CatalogueBuilder& CatalogueBuilder::Member(const std::string& suffix, const std::string& bytes) {
  members_[suffix] = bytes;
  return *this;
}

CatalogueBuilder& CatalogueBuilder::DefinitionText(const std::string& text) {
  definition_text_ = text;
  return *this;
}

CatalogueBuilder& CatalogueBuilder::WithoutParameters() {
  with_parameters_ = false;
  return *this;
}

std::string CatalogueBuilder::Definition() const {
  // A given text replaces the whole generated definition, lists and tables included; the declared
  // tables still give their data members.
  if (!definition_text_.empty()) return platform::ansi::FromUtf8(definition_text_);
  std::string text = "********* Définition de test *********\r\n\r\n";
  const auto line = [&](const std::string& l) { text += l + "\r\n"; };
  for (const ListSpec& list : lists_) {
    line("[QCM]");
    line(list.name);
    line(list.description);
    line("PARAMETRABLE");
    line("1");
    line("Libellé");
    line("0");
    line("0");
    for (const auto& row : list.rows) {
      line("[PROPRIETE]");
      for (const std::string& l : row) line(l);
    }
  }
  for (const TableSpec& table : tables_) {
    line("[TABLE]");
    line(std::to_string(table.number));
    line(table.name);
    for (const PropertySpec& p : table.properties) {
      line("[PROPRIETE]");
      line(std::to_string(p.number));
      line(std::to_string(p.type));
      line(std::to_string(p.unit));
      line(std::to_string(p.entry));
      line(p.format);
      line(std::to_string(p.width));
      line(std::to_string(p.display_width));
      line(p.designation);
      line(p.long_designation);
      line(p.formula);
      line(p.print);
      line(std::to_string(p.options));
    }
  }
  return platform::ansi::FromUtf8(text);
}

std::string CatalogueBuilder::TableBytes(std::int16_t table) const { return TableOf(table).bytes; }

std::string CatalogueBuilder::ParametersFile() const {
  std::string text = "\"[Paramètrage du catalogue]\",\"Version 1.0\"\r\n";
  for (std::int16_t n = 1; n <= 25; ++n) {
    const std::int16_t type = ParameterType(n);
    const auto given = parameters_.find(n);
    // A parameter not given gets the default of its type: number 10, of type 4, is written as
    // ;4;Faux; between quotes.
    text += "\";" + std::to_string(type) + ";" + (given != parameters_.end() ? given->second : ParameterDefault(type)) +
            ";\"\r\n";
  }
  text += "\"[CONFIG]\"\r\n";
  return platform::ansi::FromUtf8(text);
}

std::map<std::string, std::string> CatalogueBuilder::Members() const {
  std::map<std::string, std::string> members;
  members[code_ + "DEF.CNC"] = Definition();
  members[code_ + "CHE.CNC"] = platform::ansi::FromUtf8(families_);
  if (with_parameters_) members[code_ + "PAR.CNC"] = ParametersFile();
  for (const TableSpec& table : tables_) members[code_ + "DON" + std::to_string(table.number) + ".CNC"] = table.bytes;
  // Extra members come last so that they replace a generated one of the same suffix, and "PAR.CNC"
  // can be supplied even after WithoutParameters().
  for (const auto& [suffix, bytes] : members_) members[code_ + suffix] = bytes;
  return members;
}

std::string CatalogueBuilder::Container(const std::string& version) const {
  std::string data;
  std::string entries;
  int count = 0;
  // The directory holds names and sizes but no offsets, so data and entries must follow the same
  // order, here the map's order by name: members A of 3 bytes and B of 5 give 8 bytes of data,
  // then ";A;3;B;5;2;", the comment and the version.
  for (const auto& [name, bytes] : Members()) {
    data += bytes;
    entries += ";" + platform::ansi::FromUtf8(name) + ";" + std::to_string(bytes.size());
    ++count;
  }
  const auto title = parameters_.find(15);
  const std::string comment = code_ + "\t" + (title != parameters_.end() ? title->second : "") + "\t";
  return data + entries + ";" + std::to_string(count) + ";" + platform::ansi::FromUtf8(comment) + ";" + version;
}

void CatalogueBuilder::WriteContainer(const std::string& windows_path, const std::string& version) const {
  std::ofstream out(platform::files::HostPath(windows_path), std::ios::binary | std::ios::trunc);
  out << Container(version);
  if (!out) throw std::runtime_error("cannot write " + windows_path);
}

}  // namespace test_support
