// Random sequences of store operations, each step checked against a plain model of the
// catalogue: on random definitions, and with every writing operation on a catalogue with user
// families, detail lines and automatic families, where steps are also run with a write fault
// at each of their write points in turn. A failure names its seed; CATALOGUE_FUZZ_SEED=<seed>
// replays that one sequence, CATALOGUE_FUZZ_SEQUENCES=<n> runs n sequences (the writing ones
// shared by the shards).

#include "operations_sequence.h"
#include "store_fixture.h"

#include "catalogue/operateur_liste.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>

namespace {

using platform::vb::Variant;
using test_support::CatalogueBuilder;

// kSequences and kSteps size the sequences on random definitions, kWriteSequences and kWriteSteps
// the writing ones. CATALOGUE_FUZZ_SEQUENCES replaces either count of sequences, but the number of
// steps is fixed here.
constexpr int kSequences = 24;
constexpr int kSteps = 40;
constexpr int kWriteSequences = 200;
constexpr int kWriteSteps = 12;
// The writing sequences run as that many tests of consecutive seeds, five each, so that each
// takes a fifth of the time a test may take or less on a slow machine of two busy cores.
constexpr int kWriteShards = 40;
// One sequence in kFaultEvery has one of its steps run again with a fault at each of its write
// points in turn.
constexpr int kFaultEvery = 4;
constexpr std::size_t kFaultWithin = 4;

// One property after the code. The type selects the values drawn, the form they are expected back
// in and how they are compared.
struct Field {
  std::int32_t type;
  std::int32_t width;
};

// What the catalogue holds: its elements in record order, and its families.
struct Model {
  // New codes go to the end, a deletion closes the gap and a sort replaces the order. It must hold
  // the same codes as `values`, because the checks look each code of one up in the other.
  std::vector<std::int16_t> order;
  // Property p sits at index p - 2, since property 1 is the code itself and serves as the key.
  std::map<std::int16_t, std::vector<Variant>> values;  // by code, one per property from 2
  std::set<std::string> families;
};

// An unset or empty variable gives the fallback; text that does not begin with a number reads as
// 0.
std::int64_t Environment(const char* name, std::int64_t fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoll(text, nullptr, 10) : fallback;
}

// Type 8 is the text type; the others can be queried and sorted through NumberValue.
bool Numeric(std::int32_t type) { return type != 8; }

// Plays random operations on a store and on the model side by side. The definition, the first
// records and the steps are drawn from one generator, so a seed replays the sequence; adding,
// removing or moving a draw changes what existing seeds do.
class Sequence {
 public:
  Sequence(const test_support::TempFolder& folder, std::uint32_t seed) : folder_(folder), random_(seed) {}

  // Runs the sequence; false at the first step that disagrees with the model.
  bool Run() {
    // Must come first: both the builder and the first records follow fields_.
    MakeDefinition();
    const int records = Pick(0, 5);
    CatalogueBuilder catalogue = Builder();
    for (int r = 1; r <= records; ++r) {
      std::vector<Variant> values{std::int16_t(r)};
      // The file and the model receive the value in the form it is expected back in, so the first
      // comparison does not depend on rounding or cutting. The code leads the record and is
      // dropped from the model's copy.
      for (const Field& field : fields_) values.push_back(Stored(field, RandomValue(field)));
      catalogue.Record(1, values);
      model_.order.push_back(static_cast<std::int16_t>(r));
      model_.values[static_cast<std::int16_t>(r)] = std::vector<Variant>(values.begin() + 1, values.end());
    }
    catalogue.WriteContainer(Study("MAISON.CAT"));
    // Reopen() sets the model from saved_, so the state just written must be in it before the
    // first opening.
    saved_ = model_;
    if (!Reopen()) return false;
    for (int step = 0; step < kSteps; ++step) {
      const std::string done = Step();
      log_ << step << ": " << done << "\n";
      // Step() records its own disagreements as test failures, and Matches() then reads the
      // catalogue back. The step is logged before this check, so the log of a failed sequence ends
      // with the step that failed.
      if (testing::Test::HasFailure() || !Matches()) return false;
    }
    // The store is released here so that the caller's look at the temporary folder sees what a
    // closed store leaves.
    store_.reset();
    return !testing::Test::HasFailure();
  }

  std::string Log() const { return log_.str(); }

 private:
  std::string Study(const std::string& name) const { return folder_.windows("ETUDES\\" + name); }

  // Both bounds are included and low must not exceed high, so callers drawing an index rule out an
  // empty collection first. The standard leaves the distribution's algorithm to the library, so a
  // seed may give another sequence elsewhere.
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  void MakeDefinition() {
    static const std::vector<Field> kinds{{1, 2}, {2, 4}, {3, 4}, {8, 0}, {9, 4}, {20, 2}, {300, 2}};
    const int count = Pick(1, 6);
    for (int i = 0; i < count; ++i) {
      Field field = kinds[static_cast<std::size_t>(Pick(0, static_cast<int>(kinds.size()) - 1))];
      // Widths stop at 16 while RandomValue() draws up to 20 letters, so some texts are longer
      // than their field.
      if (field.type == 8) field.width = Pick(1, 16);
      fields_.push_back(field);
    }
  }

  CatalogueBuilder Builder() const {
    CatalogueBuilder catalogue("MAISONS");
    catalogue.ValueList("L", {{"0", "Zéro"}, {"1", "Un"}, {"2", "Deux"}}).Table(1, "ELEMENT");
    catalogue.Property({.number = 1, .type = 1, .width = 2});
    // Numbering starts at 2, after the code. Type 20 names the value list L, whose keys 0 to 2 are
    // the values RandomValue() draws for it.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      catalogue.Property({.number = static_cast<std::int16_t>(i + 2), .type = fields_[i].type,
                          .width = fields_[i].width, .format = fields_[i].type == 20 ? "L" : ""});
    }
    return catalogue;
  }

  Variant RandomValue(const Field& field) {
    switch (field.type) {
      case 2:
      // Quarters between -1000 and 1000 are exact in a float, so they can be compared for
      // equality: a draw of 5 gives 1.25.
      case 3: return static_cast<float>(Pick(-4000, 4000)) / 4.0F;
      case 8: {
        // The space lets texts end in blanks, which Stored() expects to lose.
        static const std::string kLetters = "ABab -zé";
        std::string text;
        for (int n = Pick(0, 20); n > 0; --n) text += platform::vb::Mid(kLetters, static_cast<std::size_t>(Pick(1, 8)), 1);
        return text;
      }
      case 9: return static_cast<std::int32_t>(Pick(-2000000000, 2000000000));
      case 20: return std::int16_t(Pick(0, 2));
      default: return std::int16_t(Pick(-32768, 32767));
    }
  }

  // The value as the field gives it back.
  static Variant Stored(const Field& field, const Variant& value) {
    // Type 3 comes back without its sign, -2.5 as 2.5. A text is cut to its width before its
    // trailing blanks go: with width 3, "AB -z" becomes "AB " and then "AB", whereas trimming
    // first would leave the blank.
    switch (field.type) {
      case 3: return std::fabs(value.NumberValue());
      case 8: return platform::vb::RTrim(platform::vb::Left(value.StringValue(), static_cast<std::size_t>(field.width)));
      default: return value;
    }
  }

  // What a property of a new element is expected to hold before anything is saved in it.
  static Variant Default(const Field& field) { return field.type == 8 ? Variant("") : Variant(std::int16_t{0}); }

  std::int16_t ExistingCode() {
    // Needs at least one element: with none, the upper bound would be -1.
    return model_.order[static_cast<std::size_t>(Pick(0, static_cast<int>(model_.order.size()) - 1))];
  }

  // Now and then a code that no element has.
  std::int16_t AnyCode() {
    // One draw in ten takes a code from 1 to 40, which may happen to exist, so callers must ask
    // the model whether it does.
    if (model_.order.empty() || Pick(0, 9) == 0) return static_cast<std::int16_t>(Pick(1, 40));
    return ExistingCode();
  }

  // From 2 to the last property, so the code is not overwritten; MakeDefinition() makes at least
  // one field, which keeps the range valid.
  std::int16_t AnyProperty() { return static_cast<std::int16_t>(Pick(2, static_cast<int>(fields_.size()) + 1)); }

  bool Reopen() {
    // The old store is released before a new one opens the same file.
    store_.reset();
    store_ = std::make_unique<CLS_Bib_ouverture>();
    std::string path = Study("MAISON.CAT");
    EXPECT_TRUE(store_->Fichier_base_ouvre(path, "", false));
    // Changes made since the last save are expected to be gone, and with them the undo and redo
    // states of the old store.
    model_ = saved_;
    undo_.reset();
    redo_.reset();
    return !testing::Test::HasFailure();
  }

  // Must be called before the change it covers, since undo_ copies the model as it stands. A new
  // snapshot also ends the possibility of redoing.
  void Memo() {
    store_->Fichier_Memo("pas", nullptr, nullptr);
    undo_ = model_;
    redo_.reset();
  }

  std::string Step() {
    // Fourteen equal draws; operations with several labels come up more often, such as saving a
    // property, three times in fourteen.
    switch (Pick(0, 13)) {
      case 0:
      case 1: {
        Memo();
        platform::ui::Node* family = nullptr;
        std::int32_t record = 0;
        const Variant code = store_->Element_nouveau(std::int16_t{0}, nullptr, family, record);
        const auto value = static_cast<std::int16_t>(code.NumberValue());
        EXPECT_GT(value, 0);
        // The model takes whichever code the store chose, provided it is positive and not in use,
        // and expects the new element last in record order.
        EXPECT_EQ(model_.values.count(value), 0U) << "code given twice: " << value;
        model_.order.push_back(value);
        for (const Field& field : fields_) model_.values[value].push_back(Default(field));
        return "new element " + std::to_string(value);
      }
      case 2:
      case 3:
      case 4: {
        const std::int16_t code = AnyCode();
        const std::int16_t p = AnyProperty();
        const Field& field = fields_[static_cast<std::size_t>(p - 2)];
        Variant value = RandomValue(field);
        // Kept apart from the variable handed to the store, so that the model and the log rest on
        // what was given, whatever the call does to its argument.
        const Variant given = value;
        const bool known = model_.values.count(code) > 0;
        // An unknown code must be refused and change nothing. No snapshot is taken, so a later
        // undo also drops the values saved since the last Memo(), and a pending redo stays
        // possible.
        EXPECT_EQ(store_->Element_Sauve(code, p, value, nullptr, 0), known);
        if (known) model_.values[code][static_cast<std::size_t>(p - 2)] = Stored(field, given);
        return "save " + std::to_string(code) + " property " + std::to_string(p) + " = " + platform::vb::CStr(given);
      }
      case 5: {
        if (model_.order.empty()) return "nothing to delete";
        Memo();
        const std::int16_t code = ExistingCode();
        std::int16_t no_filter = 0;
        EXPECT_TRUE(store_->Element_supprime(std::to_string(code) + ";", nullptr, nullptr, "", no_filter));
        std::erase(model_.order, code);
        model_.values.erase(code);
        return "delete " + std::to_string(code);
      }
      case 6: return Query();
      case 7: return Sort();
      // Redo is the same exchange with the two states swapped.
      case 8: Restore(store_->fichier_undo(nullptr, nullptr), undo_, redo_); return "undo";
      case 9: Restore(store_->fichier_redo(nullptr, nullptr), redo_, undo_); return "redo";
      case 10: return Family();
      case 11: {
        EXPECT_TRUE(store_->Fichier_base_enregistre(""));
        // Only saved_ moves: the undo and redo states outlive a save.
        saved_ = model_;
        return "save";
      }
      case 12: {
        // Half of the reopenings save first; the others check that unsaved changes are dropped.
        if (Pick(0, 1) == 0) {
          EXPECT_TRUE(store_->Fichier_base_enregistre(""));
          saved_ = model_;
        }
        Reopen();
        return "reopen";
      }
      default: return Neighbour();
    }
  }

  // Undo or redo: the state kept comes back, the state left is kept for the other way.
  void Restore(bool done, std::optional<Model>& kept, std::optional<Model>& left) {
    EXPECT_EQ(done, kept.has_value());
    // With nothing kept, the catalogue must stay as it was, which the comparison after the step
    // verifies.
    if (!done || !kept) return;
    left = model_;
    model_ = *kept;
    // There is one level each way: after one snapshot, a first undo succeeds and a second must
    // answer false until a redo or a new snapshot.
    kept.reset();
  }

  std::string Query() {
    std::vector<std::int16_t> numeric;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      if (Numeric(fields_[i].type)) numeric.push_back(static_cast<std::int16_t>(i + 2));
    }
    if (numeric.empty() || model_.order.empty()) return "no query";
    const std::int16_t p = numeric[static_cast<std::size_t>(Pick(0, static_cast<int>(numeric.size()) - 1))];
    // The value comes from an existing element, so the expected list holds at least one code. It
    // follows record order, each code with its separator, such as "3;5;".
    const Variant value = model_.values[ExistingCode()][static_cast<std::size_t>(p - 2)];
    std::string expected;
    for (const std::int16_t code : model_.order) {
      if (model_.values[code][static_cast<std::size_t>(p - 2)].NumberValue() == value.NumberValue()) {
        expected += std::to_string(code) + ";";
      }
    }
    EXPECT_EQ(store_->Element_Liste_Retourne(1, ";", p, value, Operateur_Egal, 0, {}, 0), expected);
    return "query property " + std::to_string(p) + " = " + platform::vb::CStr(value);
  }

  std::string Sort() {
    // The code can be sorted on whatever the definition, so the list is not empty even when the
    // other properties are texts.
    std::vector<std::int16_t> numeric{1};
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      if (Numeric(fields_[i].type)) numeric.push_back(static_cast<std::int16_t>(i + 2));
    }
    const std::int16_t p = numeric[static_cast<std::size_t>(Pick(0, static_cast<int>(numeric.size()) - 1))];
    const bool descending = Pick(0, 1) == 1;
    // A negative number asks for descending order: -3 sorts by property 3, largest first.
    store_->Fichier_tri(static_cast<std::int16_t>(descending ? -p : p));
    const std::vector<std::int16_t> sorted = Codes();
    std::vector<std::int16_t> before = model_.order;
    std::vector<std::int16_t> after = sorted;
    // Both lists are put in code order to compare their content alone; a lost or repeated code
    // shows here.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before) << "the sort lost or added elements";
    const auto key = [&](std::int16_t code) {
      return p == 1 ? static_cast<double>(code) : model_.values[code][static_cast<std::size_t>(p - 2)].NumberValue();
    };
    for (std::size_t i = 1; i < sorted.size(); ++i) {
      // Equal keys may come in either order, so only neighbours are compared and the model then
      // adopts the store's own order.
      const bool in_order = descending ? key(sorted[i - 1]) >= key(sorted[i]) : key(sorted[i - 1]) <= key(sorted[i]);
      EXPECT_TRUE(in_order) << "codes " << sorted[i - 1] << " and " << sorted[i] << " by property " << p;
    }
    model_.order = sorted;
    return std::string("sort by ") + (descending ? "-" : "") + std::to_string(p);
  }

  std::string Family() {
    // One time in three an existing family is deleted, if there is one.
    if (!model_.families.empty() && Pick(0, 2) == 0) {
      std::string name = *std::next(model_.families.begin(), Pick(0, static_cast<int>(model_.families.size()) - 1));
      Memo();
      EXPECT_TRUE(store_->Chemise_Supprime(name, 1, nullptr, nullptr));
      model_.families.erase(name);
      return "delete family " + name;
    }
    Memo();
    // The counter is not taken back by undo or reopening, so a name is not reused: after "Famille
    // 1" is undone, the next is "Famille 2".
    const std::string name = "Famille " + std::to_string(++families_made_);
    EXPECT_EQ(store_->Chemise_Nouvelle(name, "", 1, "", nullptr, nullptr), name);
    model_.families.insert(name);
    return "new family " + name;
  }

  // A second store of the same code on a catalogue whose prefix begins like ours, or that
  // ours begins with.
  std::string Neighbour() {
    const std::string name = Pick(0, 1) == 0 ? "MAISO.CAT" : "MAISONB.CAT";
    // The file is written afresh with the single element 7, so the list expected below does not
    // depend on earlier visits.
    Builder().Record(1, {std::int16_t{7}}).WriteContainer(Study(name));
    // Opens, writes, saves and closes while store_ stays open. The model does not change, so the
    // comparison after the step shows whether our catalogue was disturbed.
    CLS_Bib_ouverture other;
    std::string path = Study(name);
    EXPECT_TRUE(other.Fichier_base_ouvre(path, "", false));
    platform::ui::Node* family = nullptr;
    std::int32_t record = 0;
    const Variant code = other.Element_nouveau(std::int16_t{0}, nullptr, family, record);
    EXPECT_TRUE(other.Fichier_base_enregistre(""));
    EXPECT_EQ(other.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0), "7;" + platform::vb::CStr(code) + ";");
    return "neighbour store " + name;
  }

  std::vector<std::int16_t> Codes() {
    std::vector<std::int16_t> codes;
    std::stringstream list(store_->Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0));
    // The list ends with a separator, after which getline finds nothing more: "1;2;" gives two
    // codes and an empty list none.
    for (std::string code; std::getline(list, code, ';');) codes.push_back(static_cast<std::int16_t>(std::stoi(code)));
    return codes;
  }

  bool Matches() {
    EXPECT_EQ(Codes(), model_.order);
    for (const std::int16_t code : model_.order) {
      for (std::size_t i = 0; i < fields_.size(); ++i) {
        std::int32_t record = 0;
        const Variant value = store_->Element_Charge(static_cast<std::int16_t>(i + 2), code, record);
        const Variant& expected = model_.values[code][i];
        // The model's value decides the comparison: a text must come back as a text, while numbers
        // are compared by value, whatever numeric type the Variant holds.
        if (expected.IsString()) {
          EXPECT_EQ(value.IsString() ? value.StringValue() : "(not a text)", expected.StringValue())
              << "code " << code << " property " << i + 2;
        } else {
          EXPECT_EQ(value.NumberValue(), expected.NumberValue()) << "code " << code << " property " << i + 2;
        }
      }
    }
    for (const std::string& name : model_.families) {
      std::int16_t position = 0;
      std::string title, list;
      EXPECT_EQ(store_->Chemise_suivante(position, title, list, name, 0), name);
    }
    return !testing::Test::HasFailure();
  }

  // Held by reference: the folder must outlive the sequence.
  const test_support::TempFolder& folder_;
  std::mt19937 random_;
  std::vector<Field> fields_;
  Model model_;
  Model saved_;
  std::optional<Model> undo_;
  std::optional<Model> redo_;
  int families_made_ = 0;
  std::unique_ptr<CLS_Bib_ouverture> store_;
  std::ostringstream log_;
};

// Shared by both kinds of sequences, which differ in what they may leave behind.
class StoreOperations : public StoreTest {
 protected:
  // What the released stores of a sequence leave in the temporary folder but the clipboard.
  std::vector<std::string> Left() const {
    std::vector<std::string> left = TempFiles();
    // The writing sequences may leave the clipboard file; other files still count as left over.
    std::erase(left, "~DEPARTEMENTS.CPY");
    return left;
  }
};

TEST_F(StoreOperations, RandomSequencesAgreeWithAPlainModel) {
  const std::int64_t replay = Environment("CATALOGUE_FUZZ_SEED", -1);
  // A seed of 0 or more selects a single sequence; the fallback -1 means no replay.
  const std::int64_t count = replay >= 0 ? 1 : Environment("CATALOGUE_FUZZ_SEQUENCES", kSequences);
  for (std::int64_t s = 0; s < count; ++s) {
    const auto seed = static_cast<std::uint32_t>(replay >= 0 ? replay : 1000 + s);
    Sequence sequence(folder, seed);
    if (!sequence.Run()) {
      ADD_FAILURE() << "replay with CATALOGUE_FUZZ_SEED=" << seed << "\n" << sequence.Log();
      return;
    }
    // Nothing in these sequences copies to the clipboard, so the folder must be entirely empty.
    EXPECT_EQ(TempFiles(), std::vector<std::string>{}) << "seed " << seed;
  }
}

std::int64_t Sequences() {
  return Environment("CATALOGUE_FUZZ_SEED", -1) >= 0 ? 1 : Environment("CATALOGUE_FUZZ_SEQUENCES", kWriteSequences);
}

// The step of a sequence that is run again with faults: one of the first that write, so that
// each fault run replays few steps before it.
std::optional<int> FaultStep(std::uint32_t seed, const std::vector<std::int64_t>& write_points) {
  std::vector<int> writing;
  // With write points {0, 3, 0, 2, 1, 5, 4} the candidates are steps 1, 3, 4 and 5; step 6 comes
  // too late. An empty list, given for seeds without faults, ends in no step.
  for (std::size_t s = 0; s < write_points.size() && writing.size() < kFaultWithin; ++s) {
    if (write_points[s] > 0) writing.push_back(static_cast<int>(s));
  }
  if (writing.empty()) return std::nullopt;
  // A generator of its own, seeded alike, makes a replay choose the same step.
  std::mt19937 random(seed);
  return writing[std::uniform_int_distribution<std::size_t>(0, writing.size() - 1)(random)];
}

class StoreWrites : public StoreOperations, public testing::WithParamInterface<int> {};

TEST_P(StoreWrites, EveryWriteAgreesWithTheModelAndAFailedWriteLeavesTheCatalogueWhole) {
  const std::int64_t replay = Environment("CATALOGUE_FUZZ_SEED", -1);
  if (replay >= 0 && GetParam() > 0) return;  // the one sequence is the first shard's
  const std::int64_t count = Sequences();
  // Each shard ends where the next begins, so a sequence runs exactly once for any count. With
  // 200, shard 0 takes 0 to 4 and shard 39 takes 195 to 199; with 3, shards 13, 26 and 39 take one
  // each and the others none.
  const std::int64_t first = replay >= 0 ? 0 : count * GetParam() / kWriteShards;
  const std::int64_t last = replay >= 0 ? 1 : count * (GetParam() + 1) / kWriteShards;
  for (std::int64_t s = first; s < last; ++s) {
    const auto seed = static_cast<std::uint32_t>(replay >= 0 ? replay : 1 + s);
    std::vector<operations_fuzz::World> models;
    {
      // The block releases this sequence before another one starts in the same folder.
      operations_fuzz::Sequence sequence(folder, seed, kWriteSteps);
      if (!sequence.Run(models)) {
        ADD_FAILURE() << "replay with CATALOGUE_FUZZ_SEED=" << seed << "\n" << sequence.Log();
        return;
      }
    }
    // A replay runs the faults whatever its seed, so a failure found under a fault can be found
    // again.
    const bool faults = replay >= 0 || seed % kFaultEvery == 0;
    const std::vector<std::int64_t> write_points =
        faults ? operations_fuzz::Sequence(folder, seed, kWriteSteps).WritePoints() : std::vector<std::int64_t>{};
    if (const std::optional<int> step = FaultStep(seed, write_points)) {
      // Write points count from 1, the last included. Each fault gets a fresh sequence from the
      // same seed, checked against the model that the first run kept for that step.
      for (std::int64_t fault = 1; fault <= write_points[static_cast<std::size_t>(*step)]; ++fault) {
        bool whole = false;
        std::string log;
        {
          operations_fuzz::Sequence sequence(folder, seed, kWriteSteps);
          whole = sequence.RunWithFault(*step, fault, models[static_cast<std::size_t>(*step)]);
          // Copied out because the sequence is gone when the folder is examined, which has to wait
          // for its release.
          log = sequence.Log();
        }
        if (!whole || !Left().empty()) {
          ADD_FAILURE() << "replay with CATALOGUE_FUZZ_SEED=" << seed << " (step " << *step << ", write point " << fault
                         << ")\n" << log << "left in the temporary folder: " << testing::PrintToString(Left());
          return;
        }
      }
    }
    EXPECT_EQ(Left(), std::vector<std::string>{}) << "seed " << seed;
  }
}

// The end of the range is excluded, so the shards are numbered 0 to 39, as the division of the
// sequences expects.
INSTANTIATE_TEST_SUITE_P(StoreOperations, StoreWrites, testing::Range(0, kWriteShards),
                         [](const testing::TestParamInfo<int>& shard) { return "Shard" + std::to_string(shard.param); });

}  // namespace
