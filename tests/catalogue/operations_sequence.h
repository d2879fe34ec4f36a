#pragma once
// One random sequence of the store's writing operations on a catalogue with user families,
// detail lines and automatic families, beside a second catalogue of the same definition for
// transfers both ways and the clipboard. The test's model says what each operation changes;
// after each one the store's catalogues, and its tree against a tree filled afresh, equal it.
//
// A sequence is fully given by its seed, so that it can be run again up to one of its steps
// and that step run with a write fault at one of its write points.

#include "operations_model.h"

#include "platform/ui/form.h"
#include "platform/ui/tree_view.h"
#include "test_support/temp_folder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace operations_fuzz {

// What the model holds: both catalogues, what undo and redo of the first bring back, its saved
// file, and the elements the clipboard holds (with their detail lines, owners by position).
struct World {
  Catalogue main;
  Catalogue other;
  std::optional<Catalogue> undo;
  std::optional<Catalogue> redo;
  Catalogue saved;
  std::optional<Catalogue> clipboard;
  bool operator==(const World&) const = default;
};

// The main window's tree of the first catalogue, filled at once, with its expand handler.
struct Window : platform::ui::Form {
  explicit Window(CLS_Bib_ouverture*& store);
  void Fill();
  CLS_Bib_ouverture*& store;
  platform::ui::TreeView TreeView1{*this, "TreeView1", 0};
};

struct World;

// How a step ended against the model.
struct Step_Result {
  Step_Result(std::string what = "", bool took_place = false, std::int64_t points = -1)
      : done(std::move(what)), changed(took_place), write_points(points) {}
  std::string done;               // what the step did, for the log
  bool changed = false;           // the operation's own result: it took place
  std::int64_t write_points = -1;  // writes, renames and fsyncs it made (-1: all of the step's)
  // A step of two operations whose second failed: the model after the first.
  std::shared_ptr<const World> halfway;
};

class Sequence {
 public:
  Sequence(const test_support::TempFolder& folder, std::uint32_t seed, int steps);
  ~Sequence();

  // Runs the steps; false at the first that disagrees with the model. The model after each
  // step is appended.
  bool Run(std::vector<World>& models);
  // Runs the steps without comparing, as the fault runs do: each step's count of write points.
  std::vector<std::int64_t> WritePoints();
  // Runs the steps before `step` without comparing, then that step with its write point
  // `fault` failing: afterwards the catalogues equal the model before or `after` it (as Run
  // found it), as the step's result says, and so do the saved file and a reopen after a save.
  bool RunWithFault(int step, std::int64_t fault, const World& after);

  std::string Log() const { return log_.str(); }

 private:
  bool Start();
  Step_Result Step();
  bool Matches();
  bool TreeMatches();
  bool Equal(const char* what, const Catalogue& store, const Catalogue& model);
  void Reopen();
  std::string Study(const std::string& name) const;
  int Pick(int low, int high);

  // The operations; each updates the model with what it expects.
  Step_Result AddElement();
  Step_Result SaveValue();
  Step_Result DeleteElements();
  Step_Result NewFamily();
  Step_Result RenameFamily();
  Step_Result DeleteFamily();
  Step_Result AddDetail();
  Step_Result DeleteDetail();
  Step_Result AppendDetails();
  Step_Result Copy(bool cut);
  Step_Result Paste();
  Step_Result TransferOut();
  Step_Result TransferIn();
  Step_Result Undo(bool redo);
  Step_Result Save();
  Step_Result SaveAndReopen();

  void Memo();
  // A snapshot taken now and undone at once gives the catalogue back as it is.
  bool SnapshotHoldsTheCatalogue();
  platform::ui::Node* NodeTagged(const std::string& tag, const std::string& parent_tag = "");
  platform::ui::Node& ZoneNode(int zone);
  std::vector<std::int16_t> SomeElements(const Catalogue& catalogue, int most);
  // Elements appended to `store` past the model's records, as `count` new ones: their codes.
  std::vector<std::int16_t> NewCodes(CLS_Bib_ouverture& store, std::int16_t table, std::size_t known, std::size_t count);
  // The copy of `elements` of `from` into `to` as a transfer writes it; the new codes in order.
  void Transferred(const Catalogue& from, const std::vector<std::int16_t>& elements, Catalogue& to,
                   const std::vector<std::int16_t>& codes, const std::vector<std::int16_t>& line_codes);
  // The saved catalogue opened by a store of its own equals the model.
  bool SavedFileMatches(const Catalogue& model);
  std::string SavedFileBytes() const;

  const test_support::TempFolder& folder_;
  std::mt19937 random_;
  int steps_;
  World world_;
  std::unique_ptr<CLS_Bib_ouverture> main_;
  std::unique_ptr<CLS_Bib_ouverture> other_;
  CLS_Bib_ouverture* shown_ = nullptr;
  std::unique_ptr<Window> window_;
  int families_made_ = 0;
  bool faulting_ = false;  // a write point of the step fails: its own results are not checked
  std::ostringstream log_;
};

}  // namespace operations_fuzz
