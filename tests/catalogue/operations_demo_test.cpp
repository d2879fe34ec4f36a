// Random sequences of the store's writing operations on the three editors' demo catalogues
// (départements and their station links, heat pumps and their families, weather stations and
// their detail lines), each step checked against a model that says, from the store's rules,
// which records the operation may touch: every table of the catalogue saved after the step
// is read back record by record, with its families and parameters, and must equal the model.
// A failure names its seed; CATALOGUE_FUZZ_SEED=<seed> replays that one sequence,
// CATALOGUE_FUZZ_SEQUENCES=<n> runs n sequences of each definition.

#include "store_fixture.h"
#include "suite_fixture.h"

#include "catalogue/dialecte_catalogue.h"
#include "platform/files/paths.h"
#include "platform/vb/conversion.h"
#include "test_support/catalogue_attendu.h"
#include "test_support/catalogue_snapshot.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

namespace {

using platform::vb::Variant;
using test_support::CatalogueSnapshot;
using test_support::SnapshotRecord;
using test_support::SnapshotTable;

constexpr int kSequences = 2;
constexpr int kSteps = 10;

// A demo definition as the model knows it: its main table, a text property any element may
// take, its UNIQUE property 2 (width, root and first counter of the values made free), its
// STANDARD property (the automatic families) and how the lines of a detail table name its
// elements.
struct Definition {
  std::string name;
  std::string code;  // the library code: the demo catalogue is PARAMETR\<code>_STD.CAT
  Dialecte_Catalogue dialect;
  std::string table;
  int text = 3;
  int unique_width = 8;
  std::string unique_root;
  int unique_from = 1;
  int standard = 4;
  std::optional<attendu::Lignes_De> lines;
};

void PrintTo(const Definition& definition, std::ostream* os) { *os << definition.name; }

std::int64_t Environment(const char* name, std::int64_t fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoll(text, nullptr, 10) : fallback;
}

class Sequence {
 public:
  Sequence(const Definition& definition, std::string file, std::string copy, std::uint32_t seed,
           test_support::ScriptedInteraction& boxes)
      : definition_(definition), file_(std::move(file)), copy_(std::move(copy)), random_(seed), boxes_(boxes) {}

  bool Run() {
    if (!Open()) return false;
    model_ = Read();
    for (int step = 0; step < kSteps; ++step) {
      log_ << step << ": " << Step() << "\n";
      if (testing::Test::HasFailure() || !Matches()) return false;
    }
    return true;
  }

  std::string Log() const { return log_.str(); }

 private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  SnapshotTable& Main(CatalogueSnapshot& c) const { return c.Table(definition_.table); }

  bool Open() {
    store_ = std::make_unique<CLS_Bib_ouverture>(definition_.dialect);
    std::string file = file_;
    if (!store_->Fichier_base_ouvre(file, definition_.code, false)) {
      ADD_FAILURE() << "the demo catalogue does not open";
      return false;
    }
    if (definition_.lines && !definition_.lines->par_numero) {
      store_->Lignes_Rattachees_Definir({{definition_.lines->table, static_cast<std::int16_t>(definition_.lines->propriete)}});
    }
    return true;
  }

  // The store's catalogue as a save gives it. A save stores the counter, then moves it on to
  // the first free code after it.
  CatalogueSnapshot Read() {
    EXPECT_TRUE(store_->Fichier_base_enregistre(copy_));
    CatalogueSnapshot read = test_support::ReadSnapshot(copy_, definition_.dialect);
    counter_ = attendu::Code_Suivant(Main(model_.tables.empty() ? read : model_), counter_);
    return read;
  }

  bool Matches() {
    const CatalogueSnapshot read = test_support::WithoutSessionParameters(Read());
    const CatalogueSnapshot model = test_support::WithoutSessionParameters(model_);
    if (read == model) return true;
    ADD_FAILURE() << "the catalogue differs from the model; from the model to the catalogue:\n"
                  << test_support::SnapshotDifference(model, read);
    return false;
  }

  std::string Some_Element() {
    const std::vector<SnapshotRecord>& records = Main(model_).records;
    return records.empty() ? "" : records[static_cast<std::size_t>(Pick(0, static_cast<int>(records.size()) - 1))][0];
  }
  test_support::SnapshotFamily* Some_Family() {
    if (model_.families.empty()) return nullptr;
    return &model_.families[static_cast<std::size_t>(Pick(0, static_cast<int>(model_.families.size()) - 1))];
  }

  // The undo snapshot that the callers take before each change.
  void Memo() {
    EXPECT_TRUE(store_->Fichier_Memo("étape", nullptr, nullptr));
    undo_ = model_;
    redo_.reset();
  }

  std::string Step() {
    switch (Pick(0, 10)) {
      case 10: return Copy_And_Paste();
      case 0: return Add();
      case 1: return Rename();
      case 2: return Delete();
      case 3: return New_Family();
      case 4: return Rename_Family();
      case 5: return Delete_Family();
      case 6: return Delete_Automatic_Family();
      case 7: return Undo();
      case 8: return Redo();
      default: return Save_And_Reopen();
    }
  }

  // A new element: the first free code after the counter, its UNIQUE value the first free
  // one made from the root, every other property its default.
  std::string Add() {
    Memo();
    platform::ui::Node* family = nullptr;
    std::int32_t record = 0;
    const Variant code = store_->Element_nouveau(std::int16_t{0}, nullptr, family, record);
    SnapshotTable& table = Main(model_);
    const std::string expected = attendu::Code_Suivant(table, counter_);
    table.records.push_back(attendu::Nouveau(
        table, expected,
        {{2, attendu::Unique(table, 2, "", definition_.unique_width, definition_.unique_root, definition_.unique_from)}}));
    counter_ = expected;
    return "add, code " + platform::vb::CStr(code);
  }

  std::string Rename() {
    const std::string code = Some_Element();
    if (code.empty()) return "rename: no element";
    Memo();
    const std::string name = "Nom " + std::to_string(++made_);
    Variant value(name);
    EXPECT_TRUE(store_->Element_Sauve(Variant(static_cast<std::int16_t>(platform::vb::Val(code))),
                                      static_cast<std::int16_t>(definition_.text), value, nullptr, 0));
    Main(model_).Record(code)[static_cast<std::size_t>(definition_.text - 1)] = name;
    return "rename " + code + " " + name;
  }

  // A definitive deletion of elements, and of the lines that hang on their numbers, which it
  // deletes in turn: each table's search for the next code starts just after the first code
  // it deleted there.
  void Deleted(const std::vector<std::string>& codes) {
    std::string first_line;
    if (definition_.lines && definition_.lines->par_numero) {
      std::vector<std::string> keys;
      for (const std::string& code : codes) keys.push_back(attendu::Cle(attendu::Enregistrement(Main(model_), code), *definition_.lines));
      const auto owner = static_cast<std::size_t>(definition_.lines->propriete - 1);
      for (const SnapshotRecord& line : model_.Table(definition_.lines->table).records) {
        if (std::find(keys.begin(), keys.end(), line[owner]) == keys.end()) continue;
        first_line = line[0];
        break;
      }
    }
    for (const std::string& code : codes) attendu::Supprime(model_, definition_.table, code, definition_.lines);
    counter_ = attendu::Code_Suivant(Main(model_), codes.front());
    if (!first_line.empty()) counter_2_ = attendu::Code_Suivant(model_.Table(definition_.lines->table), first_line);
  }

  std::string Delete() {
    const std::string code = Some_Element();
    if (code.empty()) return "delete: no element";
    Memo();
    std::int16_t filter = 0;  // without a family node the record itself goes
    EXPECT_TRUE(store_->Element_supprime(code + ";", nullptr, nullptr, "", filter));
    Deleted({code});
    return "delete " + code;
  }

  std::string New_Family() {
    std::string list;
    for (int k = Pick(0, 2); k > 0; --k) {
      const std::string code = Some_Element();
      if (!code.empty() && list.find(code + ";") == std::string::npos) list += code + ";";
    }
    Memo();
    const std::string name = "Famille " + std::to_string(++made_);
    EXPECT_EQ(store_->Chemise_Nouvelle(name, "Titre", 1, list, nullptr, nullptr), name);
    model_.families.push_back(attendu::Famille(name, "Titre", list));
    return "new family " + name + " " + list;
  }

  std::string Rename_Family() {
    test_support::SnapshotFamily* family = Some_Family();
    if (family == nullptr) return "rename family: none";
    Memo();
    const std::string name = "Renommée " + std::to_string(++made_);
    EXPECT_TRUE(store_->Chemise_Modifie(family->name, name, 0, "EXISTANT", "EXISTANT", nullptr, nullptr));
    const std::string was = family->name;
    model_.Family(was)->name = name;
    return "rename family " + was + " " + name;
  }

  std::string Delete_Family() {
    test_support::SnapshotFamily* family = Some_Family();
    if (family == nullptr) return "delete family: none";
    Memo();
    std::string name = family->name;
    EXPECT_TRUE(store_->Chemise_Supprime(name, 1, nullptr, nullptr));
    attendu::Sans_La_Famille(model_, name);
    return "delete family " + name;
  }

  // The automatic family of one element's STANDARD value: every element of that value goes.
  std::string Delete_Automatic_Family() {
    const std::string code = Some_Element();
    if (code.empty()) return "delete automatic family: no element";
    const std::string value = Main(model_).Record(code)[static_cast<std::size_t>(definition_.standard - 1)];
    Memo();
    std::string tag = "##F" + value + "##";
    EXPECT_TRUE(store_->Chemise_Supprime(tag, 1, nullptr, nullptr));
    const std::vector<std::string> gone = attendu::Valeurs(Main(model_), 1, [&](const SnapshotRecord& r) {
      return r[static_cast<std::size_t>(definition_.standard - 1)] == value;
    });
    Deleted(gone);
    return "delete automatic family " + tag;
  }

  // A copy of an element pasted into the built-in family of every element: a new code, its
  // UNIQUE value made free, and its detail lines copied under the copy's key.
  std::string Copy_And_Paste() {
    const std::string code = Some_Element();
    if (code.empty()) return "paste: no element";
    std::string family = "##1##";
    std::string list = code + ";";
    EXPECT_TRUE(store_->Element_Copie(family, list));
    Memo();
    boxes_.ExpectBoxStartingWith("Attention, l'élément ", platform::app::Answer::Yes);
    platform::ui::Node* node = nullptr;
    // The paste answers with the clipboard's own codes.
    EXPECT_NE(store_->Element_Colle(nullptr, node, 0, "##1##"), "");
    boxes_.VerifyAndClear();
    SnapshotTable& table = Main(model_);
    SnapshotRecord copy = attendu::Enregistrement(table, code);
    const std::string key = definition_.lines ? attendu::Cle(copy, *definition_.lines) : "";
    copy[0] = attendu::Code_Suivant(table, counter_);
    counter_ = copy[0];
    copy[1] = attendu::Unique(table, 2, copy[1], definition_.unique_width, definition_.unique_root, definition_.unique_from);
    table.records.push_back(copy);
    if (definition_.lines) {
      SnapshotTable& lines = model_.Table(definition_.lines->table);
      const auto owner = static_cast<std::size_t>(definition_.lines->propriete - 1);
      const std::vector<SnapshotRecord> source = lines.records;
      for (SnapshotRecord line : source) {
        if (line[owner] != key) continue;
        line[owner] = attendu::Cle(copy, *definition_.lines);
        // Lines named by the element's number are records of their own, with codes of table 2.
        if (definition_.lines->par_numero) {
          line[0] = attendu::Code_Suivant(lines, counter_2_);
          counter_2_ = line[0];
        }
        lines.records.push_back(line);
      }
    }
    return "copy and paste " + code + " as " + copy[0];
  }

  // Undo and redo exchange the files; the counters stay in memory as they were.
  std::string Undo() {
    const bool done = store_->fichier_undo(nullptr, nullptr);
    EXPECT_EQ(done, undo_.has_value());
    if (undo_) {
      redo_ = model_;
      model_ = *undo_;
      undo_.reset();
    }
    return done ? "undo" : "undo: nothing";
  }

  std::string Redo() {
    // What it answers with nothing to redo is not a record it touches: only they are compared.
    const bool had = redo_.has_value();
    store_->fichier_redo(nullptr, nullptr);
    if (had) {
      undo_ = model_;
      model_ = *redo_;
      redo_.reset();
    }
    return had ? "redo" : "redo: nothing";
  }

  // A store just opened knows no counter until its first new code: the save that follows
  // stores 0, and the search begins after the record count.
  std::string Save_And_Reopen() {
    EXPECT_TRUE(store_->Fichier_base_enregistre(file_));
    store_.reset();
    if (!Open()) return "reopen failed";
    counter_ = "0";
    counter_2_ = "0";
    undo_.reset();
    redo_.reset();
    return "save and reopen";
  }

  const Definition& definition_;
  std::string file_;
  std::string copy_;
  std::mt19937 random_;
  std::unique_ptr<CLS_Bib_ouverture> store_;
  CatalogueSnapshot model_;
  test_support::ScriptedInteraction& boxes_;
  // Where the store's searches for the next code of tables 1 and 2 begin.
  std::string counter_ = "0";
  std::string counter_2_ = "0";
  std::optional<CatalogueSnapshot> undo_;
  std::optional<CatalogueSnapshot> redo_;
  int made_ = 0;
  std::ostringstream log_;
};

class DemoOperations : public StoreTest, public testing::WithParamInterface<Definition> {};

TEST_P(DemoOperations, EveryStepTouchesOnlyTheRecordsItsRuleNames) {
  const Definition& definition = GetParam();
  const std::int64_t replay = Environment("CATALOGUE_FUZZ_SEED", -1);
  const std::int64_t count = replay >= 0 ? 1 : Environment("CATALOGUE_FUZZ_SEQUENCES", kSequences);
  for (std::int64_t s = 0; s < count; ++s) {
    const auto seed = static_cast<std::uint32_t>(replay >= 0 ? replay : 1 + s);
    const std::string file = Study(definition.code + ".CAT");
    std::filesystem::copy_file(Suite_Demo() / "PARAMETR" / (definition.code + "_STD.CAT"), platform::files::HostPath(file),
                               std::filesystem::copy_options::overwrite_existing);
    Sequence sequence(definition, file, Study("COPIE.CAT"), seed, boxes);
    if (!sequence.Run()) {
      ADD_FAILURE() << "replay with CATALOGUE_FUZZ_SEED=" << seed << "\n" << sequence.Log();
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Demo, DemoOperations,
    testing::Values(
        Definition{.name = "Departements",
                   .code = "DEPARTEMENTS",
                   .dialect = Dialecte_Dovrane(),
                   .table = "DEPARTEMENT",
                   .unique_root = "",
                   .unique_from = 0,
                   .lines = attendu::Lignes_De{.table = "STATION", .propriete = 2, .par_numero = true}},
        Definition{.name = "Pac", .code = "PAC", .dialect = Dialecte_Hexolar(), .table = "PAC", .unique_root = "PAC"},
        Definition{.name = "Stations",
                   .code = "STATIONS",
                   .dialect = Dialecte_Mistrel(),
                   .table = "STATIONS_METEO",
                   .unique_width = 4,
                   .unique_root = "STATIONS",
                   .unique_from = 0,
                   .standard = 7,
                   .lines = attendu::Lignes_De{.table = "TEMPERATURE", .propriete = 2}}),
    [](const testing::TestParamInfo<Definition>& info) { return info.param.name; });

}  // namespace
