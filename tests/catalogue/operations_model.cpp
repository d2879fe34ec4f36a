/*
 * Defines the catalogue the fuzzing starts from and turns an opened store into the same plain
 * records, so that == settles whether store and model agree. Builder takes its records and
 * families from Initial, which keeps the file written and the model in step. The name functions
 * work out, from the model alone, which name a UNIQUE property ends up with. Values are held as
 * text from property 2 on, so property p sits at index p - 2 throughout.
 */
#include "operations_model.h"

#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <algorithm>
#include <sstream>

namespace operations_fuzz {

namespace {

using platform::vb::Variant;

// Read puts parameter p at index p - 1, this last one included, and Describe adds the 1 back.
constexpr std::int16_t kLastParameter = 23;

// Splits a list such as "1;3;" into {1, 3}: the closing separator yields no further field, and
// blank fields are skipped rather than read as 0.
std::vector<std::int16_t> Codes(const std::string& list) {
  std::vector<std::int16_t> codes;
  std::stringstream fields(list);
  for (std::string field; std::getline(fields, field, ';');) {
    if (!platform::vb::Trim(field).empty()) codes.push_back(static_cast<std::int16_t>(platform::vb::Val(field)));
  }
  return codes;
}

// Every record of the current table, read by record number.
std::vector<Record> Records(CLS_Bib_ouverture& store) {
  std::vector<Record> records;
  const std::size_t count = Codes(store.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0)).size();
  for (std::size_t r = 1; r <= count; ++r) {
    // Set again before each call, so that no read depends on what an earlier call left in the
    // variable.
    auto n = static_cast<std::int32_t>(r);
    Record record;
    record.code = static_cast<std::int16_t>(store.Element_Charge(1, std::int16_t{0}, n).NumberValue());
    for (std::int16_t p = 2; p <= store.Propriete_Nombre(); ++p) {
      n = static_cast<std::int32_t>(r);
      record.values.push_back(Text(store.Element_Charge(p, std::int16_t{0}, n)));
    }
    records.push_back(record);
  }
  return records;
}

// A counter written with at least two digits.
std::string TwoDigits(int counter) { return (counter < 10 ? "0" : "") + std::to_string(counter); }

std::string Line(const Record& record) {
  std::string line = std::to_string(record.code);
  for (const std::string& value : record.values) line += "|" + value;
  return line;
}

}  // namespace

// The pointer goes into the vector, so adding or removing elements makes it invalid. Null when no
// element has the code.
const Record* Catalogue::Element(std::int16_t code) const {
  const auto found = std::find_if(elements.begin(), elements.end(), [&](const Record& r) { return r.code == code; });
  return found == elements.end() ? nullptr : &*found;
}

Record* Catalogue::Element(std::int16_t code) {
  return const_cast<Record*>(static_cast<const Catalogue&>(*this).Element(code));
}

Family* Catalogue::FamilyNamed(const std::string& name) {
  const auto found = std::find_if(families.begin(), families.end(), [&](const Family& f) { return f.name == name; });
  return found == families.end() ? nullptr : &*found;
}

// Names are compared exactly, case included, and records whose code is not positive do not count
// as holders.
bool Catalogue::HoldsName(const std::string& name) const {
  return std::any_of(elements.begin(), elements.end(),
                     [&](const Record& r) { return r.code > 0 && r.values[kName - 2] == name; });
}

test_support::CatalogueBuilder Builder(const std::string& title) {
  test_support::CatalogueBuilder catalogue("DEPARTEMENTS");
  catalogue.ValueList("ZONE", {{"0", "H1"}, {"1", "H2"}, {"2", "H3"}})
      .Table(1, "DEPARTEMENT")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "Numéro"})
      .Property({.number = kName, .type = 8, .width = 12, .designation = "Nom", .formula = "UNIQUE"})
      .Property({.number = kZone, .type = 20, .width = 2, .designation = "Zone", .formula = "STANDARD", .format = "ZONE"})
      .Property({.number = kAltitude, .type = 2, .width = 4, .designation = "Altitude"})
      .Property({.number = 5, .type = 200, .width = 2, .designation = "Relevés", .format = "RELEVE", .unit = kOwner})
      .Table(2, "RELEVE")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "Code"})
      .Property({.number = kOwner, .type = 1, .width = 2, .designation = "Département"})
      .Property({.number = kMonth, .type = 8, .width = 8, .designation = "Mois"})
      .Parameter(6, "2")
      .Parameter(15, title)
      .Parameter(16, "Département");
  const Catalogue initial = Initial();
  for (const Record& element : initial.elements) {
    catalogue.Record(1, {element.code, element.values[0], std::int16_t(std::stoi(element.values[1])),
                         static_cast<float>(std::stoi(element.values[2])), std::int16_t{0}});
  }
  for (const Record& line : initial.details) {
    catalogue.Record(2, {line.code, std::int16_t(std::stoi(line.values[0])), line.values[1]});
  }
  std::string families;
  // Each family gives its name, its title, a 1 and its codes on lines of their own; the codes of
  // "Nord" become "1;3;".
  for (const Family& family : initial.families) {
    families += "\r\n[CHEMISE]\r\n" + family.name + "\r\n" + family.title + "\r\n1\r\n[DONNEES]\r\n";
    for (const std::int16_t code : family.codes) families += std::to_string(code) + ";";
    families += "\r\n";
  }
  return catalogue.Families(families);
}

Catalogue Initial() {
  Catalogue catalogue;
  const std::vector<std::pair<std::string, int>> elements{{"AIN", 0}, {"AISNE", 1}, {"ALLIER", 0}, {"ARDECHE", 2}};
  for (std::size_t i = 0; i < elements.size(); ++i) {
    // Code, then name, zone, altitude and readings: ARDECHE, at i = 3, becomes code 4 with zone 2
    // and altitude 300.
    catalogue.elements.push_back({static_cast<std::int16_t>(i + 1),
                                  {elements[i].first, std::to_string(elements[i].second), std::to_string(100 * i), "0"}});
  }
  catalogue.details = {{1, {"1", "JANVIER"}}, {2, {"1", "FEVRIER"}}, {3, {"2", "MARS"}}};
  catalogue.families = {{"Nord", "Le nord", {1, 3}}, {"Sud", "Le sud", {2, 4}}};
  return catalogue;
}

Catalogue Read(CLS_Bib_ouverture& store) {
  Catalogue catalogue;
  // Table 2 is read first so that table 1 is the one left loaded, which the steps of a sequence
  // count on.
  std::int16_t table = 2;
  store.Fichier_Propriete_charge("", table);
  catalogue.details = Records(store);
  table = 1;
  store.Fichier_Propriete_charge("", table);
  catalogue.elements = Records(store);
  // Carries the place reached from one call to the next, so it must live outside the loop; an
  // empty name ends the families.
  std::int16_t position = 0;
  for (;;) {
    std::string title, list;
    const std::string name = store.Chemise_suivante(position, title, list, "", 1);
    if (name.empty()) break;
    catalogue.families.push_back({name, title, Codes(list)});
  }
  for (std::int16_t p = 1; p <= kLastParameter; ++p) {
    catalogue.parameters.push_back(platform::vb::CStr(store.Parametrage_get(p, 0)));
  }
  return catalogue;
}

std::string Describe(const Catalogue& catalogue) {
  std::string text = "elements:";
  for (const Record& r : catalogue.elements) text += " " + Line(r) + ";";
  text += "\ndetails:";
  for (const Record& r : catalogue.details) text += " " + Line(r) + ";";
  text += "\nfamilies:";
  for (const Family& f : catalogue.families) {
    text += " " + f.name + " (" + f.title + ")";
    for (const std::int16_t code : f.codes) text += " " + std::to_string(code);
    text += ";";
  }
  text += "\nparameters:";
  for (std::size_t p = 0; p < catalogue.parameters.size(); ++p) {
    if (!catalogue.parameters[p].empty()) text += " " + std::to_string(p + 1) + "=" + catalogue.parameters[p];
  }
  return text + "\n";
}

std::string Text(const Variant& value) { return platform::vb::Trim(platform::vb::CStr(value)); }

// Past 99 the counter simply takes three digits, and the search ends because the elements are
// finite in number.
std::string FreeName(const Catalogue& catalogue) {
  for (int counter = 1;; ++counter) {
    const std::string candidate = TwoDigits(counter);
    if (!catalogue.HoldsName(candidate)) return candidate;
  }
}

// The first holder decides: "AIN" stays "AIN" for the element that already has it, while another
// element gets "AIN00", or "AIN01" if that is taken too. An empty name is never kept but becomes
// the first free number. A code that no element has, such as -1, makes every holder count as
// another element.
std::string UniqueName(const Catalogue& catalogue, const std::string& name, std::int16_t code) {
  const auto first = std::find_if(catalogue.elements.begin(), catalogue.elements.end(),
                                  [&](const Record& r) { return r.code > 0 && r.values[kName - 2] == name; });
  if (!name.empty() && (first == catalogue.elements.end() || first->code == code)) return name;
  if (name.empty()) return FreeName(catalogue);
  // Ten characters and two digits fill the name's width of 12.
  const std::string stem = platform::vb::Left(name, 10);
  std::string candidate = name;
  for (int counter = 0; catalogue.HoldsName(candidate); ++counter) {
    candidate = stem + TwoDigits(counter);
  }
  return candidate;
}

}  // namespace operations_fuzz
