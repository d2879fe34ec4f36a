/*
 * Reads a whole catalogue into a CatalogueSnapshot of plain text and describes in words how two
 * snapshots differ. ReadSnapshot opens the store, takes the list of tables from the definition,
 * then reads their records through the store, the families from their own member and the
 * parameters. A test can change a snapshot through Table, Record, Remove or Family to state what
 * it expects. SnapshotDifference then compares that with a fresh reading, and an empty text means
 * that no difference was found.
 */
#include "test_support/catalogue_snapshot.h"

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/type_propriete.h"
#include "platform/ansi/windows1252.h"
#include "platform/files/paths.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace test_support {

namespace {

using platform::vb::Trim;
using platform::vb::Variant;

// The number of lines Outline shows for one part: of 15 differing lines it prints 12, then "...
// and 3 more".
constexpr std::size_t kShownLines = 12;

// Bytes are read as they are and turned into UTF-8 line by line. "a\r\n\r\nb" gives "a", "" and
// "b"; a final newline adds no empty line.
std::vector<std::string> Lines(const std::string& windows_path) {
  std::ifstream file(platform::files::HostPath(windows_path), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    // For a last line without a newline, `start` then becomes size + 1, which ends the loop.
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(platform::ansi::ToUtf8(line));
    start = end + 1;
  }
  return lines;
}

// Looks only at the first character after trimming; an empty line is no header.
bool Header(const std::string& line) { return Trim(line).rfind('[', 0) == 0; }

std::string Joined(const std::vector<std::string>& parts, const std::string& between) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i > 0 ? between : "") + parts[i];
  return text;
}

// The definition's sections, and the tables it declares (number, name).
void ReadDefinition(const std::string& path, CatalogueSnapshot& snapshot,
                    std::vector<std::pair<std::int16_t, std::string>>& tables) {
  const std::vector<std::string> lines = Lines(path);
  std::string owner;
  // Each turn takes at least one line, either a header or a line of the body, so the loop ends on
  // any input.
  for (std::size_t i = 0; i < lines.size();) {
    const std::string header = Header(lines[i]) ? Trim(lines[i++]) : "";
    std::vector<std::string> body;
    while (i < lines.size() && !Header(lines[i])) body.push_back(Trim(lines[i++]));
    while (!body.empty() && body.back().empty()) body.pop_back();
    // `owner` stays in force for the sections that follow, so the same section under two tables
    // gives two distinct entries.
    if (header == "[QCM]" && !body.empty()) owner = body[0];
    if (header == "[TABLE]" && body.size() >= 2) {
      owner = body[1];
      // A body of "3" and "X" declares table 3 named X, and its entry reads "X [TABLE] 3 | X".
      tables.emplace_back(static_cast<std::int16_t>(platform::vb::Val(body[0])), body[1]);
    }
    // This drops blank lines ahead of the first header; a section with a header and no body is
    // still recorded.
    if (header.empty() && body.empty()) continue;
    snapshot.definition.push_back(owner + " " + header + " " + Joined(body, " | "));
  }
}

void ReadFamilies(const std::string& path, CatalogueSnapshot& snapshot) {
  const std::vector<std::string> lines = Lines(path);
  for (std::size_t i = 0; i < lines.size();) {
    // Lines outside a family are passed over one at a time until the next family header.
    if (platform::vb::UCase(Trim(lines[i++])) != "[CHEMISE]") continue;
    SnapshotFamily family;
    std::string* fields[] = {&family.name, &family.title, &family.level};
    for (std::string* field : fields) {
      // A header ends the fields early: those not yet read stay empty, and the next section's
      // header is not taken for a value.
      if (i < lines.size() && !Header(lines[i])) *field = Trim(lines[i++]);
    }
    while (i < lines.size() && !Header(lines[i])) ++i;
    // The list counts only when its section comes straight after the family's. Otherwise `i` stays
    // on that header for the outer loop to examine, so a family that follows at once is not lost.
    if (i < lines.size() && Trim(lines[i]) == "[DONNEES]") {
      // Lines are joined with nothing between them, and only the whole is trimmed: "12;" and "15;"
      // give "12;15;".
      for (++i; i < lines.size() && !Header(lines[i]); ++i) family.list += lines[i];
    }
    family.list = Trim(family.list);
    snapshot.families.push_back(family);
  }
}

// Tells which property types have a value ReadTable may ask the store for. One type depends on the
// dialect; a type not listed here appears in the snapshot as its number only.
bool Stored(std::int32_t type, const Dialecte_Catalogue& dialect) {
  switch (type) {
    case Type_Entier_Bis: return dialect.type_4;
    case Type_Entier:
    case Type_Reel:
    case Type_Reel_Positif:
    case Type_Texte:
    case Type_Entier_Long:
    case Type_Code_Liste:
    case Type_Image:
    case Type_Lien_Detail:
    case Type_Lien_Famille:
    case Type_Entier_Court: return true;
    default: return false;
  }
}

// Loads the table into the store first, since the property count, the types, the record length and
// the data file's name are all asked of the store afterwards. A table that cannot be loaded fails
// the test and comes back with its number and name only.
SnapshotTable ReadTable(CLS_Bib_ouverture& store, std::int16_t number, const std::string& name,
                        const Dialecte_Catalogue& dialect) {
  SnapshotTable table{.number = number, .name = name};
  std::int16_t asked = number;
  if (!store.Fichier_Propriete_charge(name, asked)) {
    ADD_FAILURE() << "table " << name << " cannot be read";
    return table;
  }
  for (std::int16_t p = 1; p <= store.Propriete_Nombre(); ++p) table.types.push_back(store.Propriete_type(p));
  for (std::int32_t n = 1;; ++n) {
    std::int32_t record = n;
    // Asked for property 0, the store answers with the record's number; any other answer means
    // there is no record n.
    if (store.Element_Charge(0, Variant(), record).NumberValue() != n) break;
    SnapshotRecord values;
    for (std::int16_t p = 1; p <= store.Propriete_Nombre(); ++p) {
      const std::int32_t type = store.Propriete_type(p);
      // Set again before each call, so that n keeps its value whatever the store does with its
      // argument.
      record = n;
      // The placeholder keeps the columns in step: property p is at index p - 1 whatever the types
      // before it.
      values.push_back(Stored(type, dialect) ? Trim(platform::vb::CStr(store.Element_Charge(p, Variant(), record)))
                                             : "(type " + std::to_string(type) + ")");
    }
    table.records.push_back(std::move(values));
  }
  const std::int32_t length = store.Propriete_position_largeur(0);
  std::error_code error;
  // The error code keeps a data file that cannot be measured from throwing; torn_bytes is then
  // left as it was.
  const auto size = std::filesystem::file_size(platform::files::HostPath(store.fichier_donnees()), error);
  // What remains after the last whole record: 130 bytes at 40 a record leave 10.
  if (!error && length > 0) table.torn_bytes = static_cast<std::int64_t>(size % static_cast<std::uintmax_t>(length));
  return table;
}

std::string RecordText(const SnapshotRecord& record) { return Joined(record, " | "); }

// The lines of `from` that `against` lacks, counted as a multiset, each with `mark`.
std::vector<std::string> Missing(const std::vector<std::string>& from, const std::vector<std::string>& against,
                                 const std::string& mark) {
  std::map<std::string, int> left;
  for (const std::string& line : against) ++left[line];
  std::vector<std::string> missing;
  for (const std::string& line : from) {
    // Each match uses up one copy: {a, a, b} against {a} leaves one a and b as missing. A line
    // unknown to `against` starts at 0 and is missing at once.
    if (left[line]-- > 0) continue;
    missing.push_back(mark + line);
  }
  return missing;
}

// Adds nothing to `text` when both lists are equal. The heading gives the full counts, even when
// the lines below it are cut short.
void Outline(const std::string& title, const std::vector<std::string>& before, const std::vector<std::string>& after,
             std::string& text) {
  std::vector<std::string> lines = Missing(before, after, "  - ");
  const std::vector<std::string> gained = Missing(after, before, "  + ");
  const std::size_t lost = lines.size();
  lines.insert(lines.end(), gained.begin(), gained.end());
  if (lines.empty()) {
    // Nothing is missing on either side here, so the lists can differ only in their order.
    if (before != after) text += title + ": the same lines in another order\n";
    return;
  }
  text += title + ": " + std::to_string(lost) + " lost, " + std::to_string(gained.size()) + " gained\n";
  // Lost lines come first: with 14 lost and 3 gained, 12 lost lines are shown and "... and 5 more"
  // stands for the rest.
  for (std::size_t i = 0; i < lines.size() && i < kShownLines; ++i) text += lines[i] + "\n";
  if (lines.size() > kShownLines) text += "  ... and " + std::to_string(lines.size() - kShownLines) + " more\n";
}

// A null table counts as one without records, so a table that only one snapshot has shows all its
// records as lost or gained.
std::vector<std::string> RecordLines(const SnapshotTable* table) {
  std::vector<std::string> lines;
  if (table == nullptr) return lines;
  for (const SnapshotRecord& record : table->records) lines.push_back(RecordText(record));
  return lines;
}

std::string FamilyText(const SnapshotFamily& family) {
  return family.name + " (" + family.title + ", level " + family.level + "): " + family.list;
}

// The pointer leads into the snapshot and holds only while its list of tables is left unchanged.
const SnapshotTable* Find(const CatalogueSnapshot& snapshot, const std::string& name) {
  for (const SnapshotTable& table : snapshot.tables) {
    if (table.name == name) return &table;
  }
  return nullptr;
}

}  // namespace

// Returns how many records went, so a test can check that its condition met the number it meant.
std::size_t SnapshotTable::Remove(const std::function<bool(const SnapshotRecord&)>& gone) {
  return static_cast<std::size_t>(std::erase_if(records, gone));
}

// A record's code is its first value, and the first match wins. The reference leads into
// `records`, so adding or removing records can make it invalid.
SnapshotRecord& SnapshotTable::Record(const std::string& code) {
  for (SnapshotRecord& record : records) {
    if (!record.empty() && record[0] == code) return record;
  }
  ADD_FAILURE() << "table " << name << " holds no record " << code;
  // The failure does not stop the test, so the caller still needs something to refer to; failed
  // searches share this object.
  static SnapshotRecord none;
  return none;
}

bool SnapshotTable::Holds(const std::string& code) const {
  return std::any_of(records.begin(), records.end(),
                     [&](const SnapshotRecord& record) { return !record.empty() && record[0] == code; });
}

SnapshotTable& CatalogueSnapshot::Table(const std::string& name) {
  // The cast to const picks the overload below; without it this method would call itself without
  // end.
  return const_cast<SnapshotTable&>(static_cast<const CatalogueSnapshot&>(*this).Table(name));
}

const SnapshotTable& CatalogueSnapshot::Table(const std::string& name) const {
  if (const SnapshotTable* table = Find(*this, name)) return *table;
  ADD_FAILURE() << "the catalogue has no table " << name;
  static const SnapshotTable none;
  return none;
}

// Returns null for an unknown family and records no failure, unlike Table, so the caller must test
// the result.
SnapshotFamily* CatalogueSnapshot::Family(const std::string& name) {
  for (SnapshotFamily& family : families) {
    if (family.name == name) return &family;
  }
  return nullptr;
}

CatalogueSnapshot ReadSnapshot(const std::string& file, const Dialecte_Catalogue& dialect) {
  CatalogueSnapshot snapshot;
  CLS_Bib_ouverture store(dialect);
  std::string path = file;
  snapshot.opened = store.Fichier_base_ouvre(path, "", false);
  // A catalogue that does not open gives a snapshot with no content, and the test is not failed
  // here.
  if (!snapshot.opened) return snapshot;
  std::string working;
  store.Fichier_Designation_interne(working);
  std::vector<std::pair<std::int16_t, std::string>> tables;
  // Must come before the loop below, which reads the tables that this call lists.
  ReadDefinition(working + "DEF.CNC", snapshot, tables);
  for (const auto& [number, name] : tables) snapshot.tables.push_back(ReadTable(store, number, name, dialect));
  ReadFamilies(working + "CHE.CNC", snapshot);
  // Parameters count from 1, so parameter p is at index p - 1.
  for (std::int16_t p = 1; p <= 25; ++p) snapshot.parameters.push_back(platform::vb::CStr(store.Parametrage_get(p, 0)));
  return snapshot;
}

// Works on its own copy, so the caller's snapshot is unchanged. Apply it to both sides of a
// comparison: the emptied values are then equal.
CatalogueSnapshot WithoutSessionParameters(CatalogueSnapshot catalogue) {
  for (const int p : {13, 14, 17, 23, 24, 25}) {
    if (static_cast<std::size_t>(p) <= catalogue.parameters.size()) catalogue.Parameter(p).clear();
  }
  return catalogue;
}

std::string SnapshotDifference(const CatalogueSnapshot& before, const CatalogueSnapshot& after) {
  std::string text;
  // With only one side open, the contents would all appear as lost or gained, so this one line
  // replaces them.
  if (before.opened != after.opened) {
    return std::string("the catalogue ") + (after.opened ? "opens now" : "no longer opens") + "\n";
  }
  // Tables of either snapshot, each name once: first those of `before` in order, then those found
  // only in `after`.
  std::vector<std::string> names;
  for (const CatalogueSnapshot* snapshot : {&before, &after}) {
    for (const SnapshotTable& table : snapshot->tables) {
      if (std::find(names.begin(), names.end(), table.name) == names.end()) names.push_back(table.name);
    }
  }
  for (const std::string& name : names) {
    const SnapshotTable* was = Find(before, name);
    const SnapshotTable* is = Find(after, name);
    Outline("table " + name, RecordLines(was), RecordLines(is), text);
    // Reported only when it changed, with the new value: 10 bytes on both sides say nothing, 0
    // then 10 says 10. A missing table counts as 0.
    const std::int64_t torn = is == nullptr ? 0 : is->torn_bytes;
    if (torn != (was == nullptr ? 0 : was->torn_bytes)) {
      text += "table " + name + ": " + std::to_string(torn) + " bytes past its last whole record\n";
    }
  }
  std::vector<std::string> families_before;
  std::vector<std::string> families_after;
  for (const SnapshotFamily& family : before.families) families_before.push_back(FamilyText(family));
  for (const SnapshotFamily& family : after.families) families_after.push_back(FamilyText(family));
  Outline("families", families_before, families_after, text);
  Outline("definition", before.definition, after.definition, text);
  // A parameter that one side lacks counts as empty. The text counts from 1, so index 12 is
  // "parameter 13".
  for (std::size_t p = 0; p < std::max(before.parameters.size(), after.parameters.size()); ++p) {
    const std::string was = p < before.parameters.size() ? before.parameters[p] : "";
    const std::string is = p < after.parameters.size() ? after.parameters[p] : "";
    if (was != is) text += "parameter " + std::to_string(p + 1) + ": '" + was + "' -> '" + is + "'\n";
  }
  return text;
}

}  // namespace test_support
