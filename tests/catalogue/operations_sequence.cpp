/*
 * Plays random operations on a real store and on a plain model side by side, and checks that both
 * tell the same story. Step draws one operation, which calls the store and writes the expected
 * outcome into world_. Run compares store, model and tree after each step, WritePoints counts the
 * fault points each step passes, and RunWithFault replays a sequence up to one step, makes one of
 * those points fail and demands a state the step's result accounts for. The draws come from
 * random_ alone, so the same seed must lead each of these runs through the same operations; a draw
 * added, removed or moved changes what every seed means.
 */
#include "operations_sequence.h"

#include "operations_boxes.h"
#include "operations_tree.h"
#include "write_fault.h"

#include "platform/files/fault_point.h"
#include "platform/files/file_system.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace operations_fuzz {

namespace {

using platform::ui::Node;
using platform::vb::Variant;

// Gives the form the store takes lists in, with a separator after the last code too: {1, 3}
// becomes "1;3;".
std::string List(const std::vector<std::int16_t>& codes) {
  std::string list;
  for (const std::int16_t code : codes) list += std::to_string(code) + ";";
  return list;
}

// The codes that stay keep their order, which matters because families are compared code by code.
void Forget(std::vector<std::int16_t>& codes, const std::vector<std::int16_t>& gone) {
  std::erase_if(codes, [&](std::int16_t code) { return std::find(gone.begin(), gone.end(), code) != gone.end(); });
}

// The definitive deletion of elements of table 1: their records, and their codes in every
// user family. Their detail lines stay, as the départements catalogue has no cascade.
void DeleteDefinitively(Catalogue& catalogue, const std::vector<std::int16_t>& codes) {
  std::erase_if(catalogue.elements, [&](const Record& r) { return std::find(codes.begin(), codes.end(), r.code) != codes.end(); });
  for (Family& family : catalogue.families) Forget(family.codes, codes);
}

// For the log only; the leading space lets the text follow a word directly, as in "delete 1 3".
std::string Codes(const std::vector<std::int16_t>& codes) {
  std::string text;
  for (const std::int16_t code : codes) text += " " + std::to_string(code);
  return text;
}

// How many detail lines the listed elements have.
std::size_t LinesOf(const Catalogue& catalogue, const std::vector<std::int16_t>& codes) {
  // Tells a transfer how many new lines to look for in the target. Owners are held as text and
  // turned back into numbers here; a line whose owner is still "0" belongs to no listed element,
  // as these have positive codes.
  return static_cast<std::size_t>(std::count_if(catalogue.details.begin(), catalogue.details.end(), [&](const Record& line) {
    return std::find(codes.begin(), codes.end(), std::stoi(line.values[kOwner - 2])) != codes.end();
  }));
}

// A transfer groups its copies in a new family named after the first name the target lacks.
std::string NewFamilyName(Catalogue& target) {
  // With "Nouvelle Famille" taken the next try is "Nouvelle Famille (1)", then "(2)". The name has
  // to be worked out before the family is added to the model, or it would avoid itself.
  std::string name = "Nouvelle Famille";
  for (int k = 1; target.FamilyNamed(name) != nullptr; ++k) name = "Nouvelle Famille (" + std::to_string(k) + ")";
  return name;
}

}  // namespace

Window::Window(CLS_Bib_ouverture*& shown) : Form("principale"), store(shown) {
  // A node is handed to the store on expansion only while its first child has the tag "##...##";
  // other nodes open with the children they have. The handler keeps this window's address, so a
  // Window must not be moved or copied once made.
  TreeView1.OnExpand = [this](Node& node) {
    if (node.Child() != nullptr && node.Child()->Tag() == "##...##") store->Arbre_Chemise_MAJ(TreeView1, &node);
  };
}

// Reopen calls this for a new window, and so do the steps after a store call that was given no
// tree or is not relied on to keep the tree up to date.
void Window::Fill() {
  bool at_once = true;
  std::string tag;
  store->Arbre_Chemise_affiche(TreeView1, "", nullptr, 0, true, at_once, tag);
}

Sequence::Sequence(const test_support::TempFolder& folder, std::uint32_t seed, int steps)
    : folder_(folder), random_(seed), steps_(steps) {}

// The window goes first, since its tree's handler calls into the store; Reopen keeps the same
// order.
Sequence::~Sequence() {
  window_.reset();
  main_.reset();
  other_.reset();
}

std::string Sequence::Study(const std::string& name) const { return folder_.windows("ETUDES\\" + name); }

// Both bounds are included and low must not exceed high, so a caller that picks an index up to
// size() - 1 first makes sure the list is not empty.
int Sequence::Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

bool Sequence::Start() {
  // The clipboard outlives the stores: a sequence starts without one.
  std::filesystem::remove(folder_.host() / "TMP" / "~DEPARTEMENTS.CPY");
  world_.main = Initial();
  world_.other = Initial();
  // Reopen copies saved back into main, so it has to be filled before Reopen is called.
  world_.saved = world_.main;
  Builder("Départements").WriteContainer(Study("MAISON.CAT"));
  Builder("Autres départements").WriteContainer(Study("AUTRE.CAT"));
  other_ = std::make_unique<CLS_Bib_ouverture>();
  std::string path = Study("AUTRE.CAT");
  EXPECT_TRUE(other_->Fichier_base_ouvre(path, "", false));
  // The model does not predict the parameters: it takes them from the store once, here and after
  // Reopen, and from then on they must stay as they were unless an undo or a reload brings back an
  // equal set.
  world_.other.parameters = Read(*other_).parameters;
  Reopen();
  // Only now is there a main store to read from. Both copies need the parameters, because a later
  // Reopen would otherwise bring back a model without them.
  world_.main.parameters = world_.saved.parameters = Read(*main_).parameters;
  return true;
}

// Drops the store without saving and opens the file again, so the model falls back to what was
// last saved. Undo and redo do not survive this, while the second catalogue and the clipboard are
// left alone.
void Sequence::Reopen() {
  window_.reset();
  main_.reset();
  main_ = std::make_unique<CLS_Bib_ouverture>();
  // Must point to the new store before the window is made and filled from it.
  shown_ = main_.get();
  std::string path = Study("MAISON.CAT");
  EXPECT_TRUE(main_->Fichier_base_ouvre(path, "", false));
  world_.main = world_.saved;
  world_.undo.reset();
  world_.redo.reset();
  window_ = std::make_unique<Window>(shown_);
  window_->Fill();
}

// Leaves in models[k] the world after step k, which is the form RunWithFault takes its `after` in.
// The world is added before the checks, so a failing step is recorded as well; the run stops at
// the first disagreement.
bool Sequence::Run(std::vector<World>& models) {
  Boxes boxes;
  if (!Start()) return false;
  for (int step = 0; step < steps_; ++step) {
    // Kept to notice a step that changed the saved state: only then is the file opened and
    // compared, which spares the other steps the cost.
    const Catalogue saved = world_.saved;
    const Step_Result result = Step();
    models.push_back(world_);
    log_ << step << ": " << result.done << " (" << result.write_points << " write points)\n";
    if (!boxes.OnlyQuestions(log_) || !Matches()) return false;
    // What the fault runs take for the saved file before their step.
    if (world_.saved != saved && !SavedFileMatches(world_.saved)) return false;
  }
  return true;
}

// Entry k is the number of fault points step k passes when nothing fails. The store is not
// compared here, but the steps still update the model, because later draws depend on it, for
// instance on how many families there are.
std::vector<std::int64_t> Sequence::WritePoints() {
  Boxes boxes;
  Start();
  std::vector<std::int64_t> points;
  for (int step = 0; step < steps_; ++step) points.push_back(Step().write_points);
  return points;
}

// Steps 0 to step - 1 run undisturbed, then the chosen step runs with one write point failing.
// `after` is the world an undisturbed run reached at that step, needed because a step writes its
// expected outcome into the model even when the store reports failure.
bool Sequence::RunWithFault(int step, std::int64_t fault, const World& after) {
  Boxes boxes;
  if (!Start()) return false;
  for (int s = 0; s < step; ++s) log_ << s << ": " << Step().done << "\n";
  const World before = world_;
  const std::string file_before = SavedFileBytes();
  // Turns off the expectations inside the steps that hold only when the store calls succeed.
  faulting_ = true;
  // The lambda limits the life of the fault to this one step, so the reads, the snapshot and the
  // save below run without it.
  const Step_Result result = [&] {
    const WriteFault failure = WriteFault::AtCall(fault);
    return Step();
  }();
  faulting_ = false;
  log_ << step << ": " << result.done << " with write point " << fault << " failing: "
       << (result.changed ? "done" : "not done") << "\n";
  // The world left by the faulted step is replaced by the one its result claims. A halfway state
  // comes first: a detail line that was made but could not be given its owner is neither `before`
  // nor `after`.
  world_ = result.halfway ? *result.halfway : result.changed ? after : before;
  const Catalogue main = Read(*main_);
  const Catalogue other = Read(*other_);
  if (main == world_.main && other == world_.other) {
    // Whole, and as the result says; so is the file saved from it, which a step that saves
    // nothing leaves byte for byte as Run found it.
    const bool untouched = world_.saved == before.saved && SavedFileBytes() == file_before;
    if (!untouched && !SavedFileMatches(world_.saved)) return false;
    if (!SnapshotHoldsTheCatalogue()) return false;
    // With the fault gone, saving must work again and give a file that reads back as the catalogue
    // in memory.
    if (!main_->Fichier_base_enregistre("")) {
      ADD_FAILURE() << "the save after the fault failed";
      return false;
    }
    world_.saved = world_.main;
    return SavedFileMatches(world_.saved);  // the catalogue reopened after the fault
  }
  // Tells two failures apart for the message: a sound catalogue with a wrong result, or a
  // catalogue that matches neither side. Both catalogues have to match the other side for the
  // first.
  const bool other_way = main == (result.changed ? before : after).main &&
                         other == (result.changed ? before : after).other;
  ADD_FAILURE() << (other_way ? "the result says the opposite of what the catalogue holds"
                              : "the catalogue holds neither the state before nor the state after")
                << "\nstore:\n" << Describe(main) << Describe(other) << "model before:\n" << Describe(before.main)
                << Describe(before.other) << "model after:\n" << Describe(after.main) << Describe(after.other);
  return false;
}

Step_Result Sequence::Step() {
  const std::int64_t start = platform::files::FaultPointCalls();
  Step_Result result;
  // Of the 21 equally likely values, adding an element, saving a value and deleting elements have
  // two each and the other operations one.
  const int kind = Pick(0, 20);
  switch (kind) {
    case 0:
    case 1: result = AddElement(); break;
    case 2:
    case 3: result = SaveValue(); break;
    case 4:
    case 5: result = DeleteElements(); break;
    case 6: result = NewFamily(); break;
    case 7: result = RenameFamily(); break;
    case 8: result = DeleteFamily(); break;
    case 9: result = AddDetail(); break;
    case 10: result = DeleteDetail(); break;
    case 11: result = Copy(false); break;
    case 12: result = Copy(true); break;
    case 13: result = Paste(); break;
    case 14: result = TransferOut(); break;
    case 15: result = TransferIn(); break;
    case 16: result = Undo(false); break;
    case 17: result = Undo(true); break;
    case 18: result = Save(); break;
    case 19: result = AppendDetails(); break;
    default: result = SaveAndReopen(); break;
  }
  // A negative count means the operation did not set its own, so the whole step is counted;
  // SaveAndReopen sets one to leave the reopening out.
  if (result.write_points < 0) result.write_points = platform::files::FaultPointCalls() - start;
  return result;
}

// Takes a snapshot and undoes it at once, which must give back the very catalogue it was taken
// from. The model follows: main is unchanged, the state undone is now the one to redo, and nothing
// is left to undo.
bool Sequence::SnapshotHoldsTheCatalogue() {
  // The snapshot skips the files it knows unchanged since the last one, which the faulted
  // step took: whatever the step wrote before its fault must be in the new one.
  Memo();
  if (!main_->fichier_undo(nullptr, nullptr)) {
    ADD_FAILURE() << "no undo after the snapshot taken after the fault";
    return false;
  }
  world_.redo = world_.main;
  world_.undo.reset();
  return Equal("catalogue undone after a snapshot taken after the fault", Read(*main_), world_.main);
}

// Takes the snapshot in the store and in the model together. Steps call it before they change
// world_.main, or undo would have the wrong state to return to. The model holds a single level: a
// new snapshot replaces the last and drops what could be redone.
void Sequence::Memo() {
  main_->Fichier_Memo("pas", nullptr, nullptr);
  world_.undo = world_.main;
  world_.redo.reset();
}

bool Sequence::Equal(const char* what, const Catalogue& store, const Catalogue& model) {
  if (store == model) return true;
  ADD_FAILURE() << what << " differs from the model\nstore:\n" << Describe(store) << "model:\n" << Describe(model);
  return false;
}

// The tree comes last and only when both catalogues agree, because it is judged against a tree
// filled from the store itself.
bool Sequence::Matches() {
  return Equal("catalogue", Read(*main_), world_.main) && Equal("second catalogue", Read(*other_), world_.other) &&
         TreeMatches();
}

// The kept tree has been updated piece by piece by the steps, the fresh one is filled in one go
// from the same store. Both are expanded first, since branches are filled on expansion and an
// unopened one would look like a difference.
bool Sequence::TreeMatches() {
  Window fresh(shown_);
  fresh.Fill();
  ExpandAll(fresh.TreeView1);
  ExpandAll(window_->TreeView1);
  const std::string expected = CanonicalOutline(fresh.TreeView1);
  const std::string kept = CanonicalOutline(window_->TreeView1);
  if (kept == expected) return true;
  ADD_FAILURE() << "the tree kept differs from a tree filled afresh\nkept:\n" << kept << "afresh:\n" << expected;
  return false;
}

// Nodes are numbered from 1 and the first match wins. An element can have a node in several
// families under the same tag, so parent_tag picks the one directly below a given family. Null
// when there is none.
Node* Sequence::NodeTagged(const std::string& tag, const std::string& parent_tag) {
  auto& nodes = window_->TreeView1.Nodes();
  for (std::int32_t i = 1; i <= nodes.Count(); ++i) {
    Node& node = nodes(i);
    if (node.Tag() != tag) continue;
    if (parent_tag.empty() || (node.Parent() != nullptr && node.Parent()->Tag() == parent_tag)) return &node;
  }
  return nullptr;
}

// Zone 1 has the tag "##F1##". If the node is missing the test is marked as failed and the first
// node stands in, so that a reference can still be returned.
Node& Sequence::ZoneNode(int zone) {
  Node* node = NodeTagged("##F" + std::to_string(zone) + "##");
  EXPECT_NE(node, nullptr) << "no node for zone " << zone;
  return node != nullptr ? *node : window_->TreeView1.Nodes()(1);
}

// Gives between 1 and `most` codes in random order, or fewer when the catalogue has fewer: a draw
// of 3 with two elements gives both. Callers take front() of the result, so they first return
// early on a catalogue without elements.
std::vector<std::int16_t> Sequence::SomeElements(const Catalogue& catalogue, int most) {
  std::vector<std::int16_t> codes;
  for (const Record& element : catalogue.elements) {
    if (element.code > 0) codes.push_back(element.code);
  }
  std::shuffle(codes.begin(), codes.end(), random_);
  codes.resize(std::min<std::size_t>(codes.size(), static_cast<std::size_t>(Pick(1, most))));
  return codes;
}

// The model does not guess the codes the store hands out but reads them from the records added at
// the end of the table. With 4 records known and 2 added, records 5 and 6 are read. Call it before
// the model takes the new records if `known` is to be its old size.
std::vector<std::int16_t> Sequence::NewCodes(CLS_Bib_ouverture& store, std::int16_t table, std::size_t known,
                                             std::size_t count) {
  std::int16_t number = table;
  store.Fichier_Propriete_charge("", number);
  std::vector<std::int16_t> codes;
  for (std::size_t r = known + 1; r <= known + count; ++r) {
    auto n = static_cast<std::int32_t>(r);
    codes.push_back(static_cast<std::int16_t>(store.Element_Charge(1, std::int16_t{0}, n).NumberValue()));
  }
  // The other steps expect table 1 to be loaded.
  number = 1;
  store.Fichier_Propriete_charge("", number);
  return codes;
}

Step_Result Sequence::AddElement() {
  // In an automatic family, or in a user family, which then lists it first.
  const bool in_family = !world_.main.families.empty() && Pick(0, 1) == 0;
  // Points into the model's families; it stays valid below because only elements are added before
  // it is last used.
  Family* family = in_family ? &world_.main.families[static_cast<std::size_t>(
                                   Pick(0, static_cast<int>(world_.main.families.size()) - 1))]
                             : nullptr;
  // The model expects an element made in a user family to be in zone 0 as well.
  const int zone = in_family ? 0 : Pick(0, kZones - 1);
  Node* node = in_family ? NodeTagged(family->name) : &ZoneNode(zone);
  Memo();
  std::int32_t record = 0;
  const auto code = static_cast<std::int16_t>(
      main_->Element_nouveau(std::int16_t{0}, &window_->TreeView1, node, record).NumberValue());
  Step_Result result{"new element " + std::to_string(code) + (in_family ? " in " + family->name : " in zone " + std::to_string(zone)),
                     code > 0};
  // No element was made, so the model gets none either.
  if (code <= 0) return result;
  if (!faulting_) {
    EXPECT_EQ(world_.main.Element(code), nullptr) << "code given twice: " << code;
  }
  world_.main.elements.push_back({code, {FreeName(world_.main), std::to_string(zone), "0", "0"}});
  if (in_family) {
    // Two store calls make up this step. If the second fails the element exists but is missing
    // from the family, so that state is copied before the family changes.
    const auto halfway = std::make_shared<const World>(world_);
    std::int16_t position = 0;
    std::string title, list;
    main_->Chemise_suivante(position, title, list, family->name, 1);
    // The code goes in front of the list just read from the store: 5 added to "1;3;" gives
    // "5;1;3;". The model expects the name and title passed as "EXISTANT" to stay as they are.
    result.changed = main_->Chemise_Modifie(family->name, "EXISTANT", 0, "EXISTANT", std::to_string(code) + ";" + list,
                                            &window_->TreeView1, node);
    family->codes.insert(family->codes.begin(), code);
    if (!result.changed) result.halfway = halfway;
  }
  return result;
}

Step_Result Sequence::SaveValue() {
  if (world_.main.elements.empty()) return {"nothing to save"};
  const std::int16_t code = SomeElements(world_.main, 1).front();
  Memo();
  Record& element = *world_.main.Element(code);
  const int kind = Pick(0, 2);
  Variant value;
  std::string stored;
  std::int16_t property = kAltitude;
  if (kind == 0) {
    property = kName;
    // Mixes names from the start, numbers such as FreeName makes, a name with a suffix already on
    // it, and the empty one, to reach the different branches of UniqueName.
    static const std::vector<std::string> kNames{"AIN", "AISNE", "NORD", "01", "02", "CORREZE", "AIN00", ""};
    const std::string name = kNames[static_cast<std::size_t>(Pick(0, static_cast<int>(kNames.size()) - 1))];
    value = name;
    // Worked out before the save, against the names held now: "AIN" for element 2 while element 1
    // has it gives "AIN00".
    stored = UniqueName(world_.main, name, code);
  } else if (kind == 1) {
    property = kZone;
    value = std::int16_t(Pick(0, kZones - 1));
    stored = Text(value);
  } else {
    // Runs from -1000 to 1000 in quarters, which a float holds exactly, so rounding cannot make
    // the stored text differ.
    value = static_cast<float>(Pick(-4000, 4000)) / 4.0F;
    stored = Text(value);
  }
  // Taken before the call, so the log shows the value that was asked for.
  const std::string given = Text(value);
  const bool saved = main_->Element_Sauve(code, property, value, &window_->TreeView1, 0);
  element.values[static_cast<std::size_t>(property - 2)] = stored;
  return {"save " + std::to_string(code) + " property " + std::to_string(property) + " = '" + given + "'", saved};
}

// The node decides what a deletion means. From a user family's node the codes only leave that
// family, and the elements stay; from a zone's node the elements are deleted for good and leave
// every user family.
Step_Result Sequence::DeleteElements() {
  if (world_.main.elements.empty()) return {"nothing to delete"};
  const bool from_family = !world_.main.families.empty() && Pick(0, 2) == 0;
  std::int16_t no_filter = 0;
  if (from_family) {
    Family& family = world_.main.families[static_cast<std::size_t>(Pick(0, static_cast<int>(world_.main.families.size()) - 1))];
    if (family.codes.empty()) return {"family " + family.name + " is empty"};
    // A copy is shuffled, so the order of the family itself is untouched.
    std::vector<std::int16_t> codes = family.codes;
    std::shuffle(codes.begin(), codes.end(), random_);
    codes.resize(static_cast<std::size_t>(Pick(1, static_cast<int>(codes.size()))));
    Memo();
    const bool done = main_->Element_supprime(List(codes), NodeTagged(family.name), &window_->TreeView1, "", no_filter);
    Forget(family.codes, codes);
    return {"take" + Codes(codes) + " out of " + family.name, done};
  }
  const std::vector<std::int16_t> codes = SomeElements(world_.main, 3);
  // The node is that of the first element's zone only. The others may lie in other zones, and the
  // model expects them deleted all the same.
  Node& node = ZoneNode(std::stoi(world_.main.Element(codes.front())->values[kZone - 2]));
  Memo();
  const bool done = main_->Element_supprime(List(codes), &node, &window_->TreeView1, "", no_filter);
  DeleteDefinitively(world_.main, codes);
  return {"delete" + Codes(codes) + " from " + node.Tag(), done};
}

// The counter is shared with RenameFamily and only goes up, so the name is always a new one and
// the store has no cause to alter it.
Step_Result Sequence::NewFamily() {
  const std::string name = "Famille " + std::to_string(++families_made_);
  Memo();
  const std::string made = main_->Chemise_Nouvelle(name, "Titre", 1, "", &window_->TreeView1, NodeTagged("##CAT DEPARTEMENTS##"));
  if (!faulting_) {
    EXPECT_EQ(made, name);
  }
  world_.main.families.push_back({name, "Titre", {}});
  return {"new family " + name, made == name};
}

Step_Result Sequence::RenameFamily() {
  if (world_.main.families.empty()) return {"no family to rename"};
  Family& family = world_.main.families[static_cast<std::size_t>(Pick(0, static_cast<int>(world_.main.families.size()) - 1))];
  const std::string name = "Famille " + std::to_string(++families_made_);
  Memo();
  const bool done = main_->Chemise_Modifie(family.name, name, 0, "EXISTANT", "EXISTANT", &window_->TreeView1, NodeTagged(family.name));
  // The text is built before the model takes the new name, as it needs the old one.
  Step_Result result{"rename " + family.name + " to " + name, done};
  family.name = name;
  return result;
}

Step_Result Sequence::DeleteFamily() {
  // Values 0 to 2 delete a user family, 3 and 4 an automatic one, and 5 the complete list. Without
  // user families 0 to 2 also go to the automatic ones.
  const int kind = Pick(0, 5);
  if (kind <= 2 && !world_.main.families.empty()) {
    const auto index = static_cast<std::size_t>(Pick(0, static_cast<int>(world_.main.families.size()) - 1));
    // A copy, because the family that holds the name is erased before the text is built.
    std::string name = world_.main.families[index].name;
    Memo();
    const bool done = main_->Chemise_Supprime(name, 1, &window_->TreeView1, NodeTagged(name));
    world_.main.families.erase(world_.main.families.begin() + static_cast<std::ptrdiff_t>(index));
    return {"delete family " + name, done};
  }
  if (kind <= 4) {
    // Deleting a zone's family deletes its elements as well, and so empties them out of the user
    // families; deleting a user family leaves its elements alone.
    const int zone = Pick(0, kZones - 1);
    std::string tag = "##F" + std::to_string(zone) + "##";
    Memo();
    const bool done = main_->Chemise_Supprime(tag, 1, &window_->TreeView1, &ZoneNode(zone));
    std::vector<std::int16_t> codes;
    for (const Record& element : world_.main.elements) {
      if (element.values[kZone - 2] == std::to_string(zone)) codes.push_back(element.code);
    }
    DeleteDefinitively(world_.main, codes);
    return {"delete automatic family " + std::to_string(zone) + ":" + Codes(codes), done};
  }
  // Deletes every element and, unlike the other deletions, the detail lines too. The user families
  // remain, without codes. No tree is passed, hence the Fill afterwards.
  std::string tag = "##1##";
  Memo();
  const bool done = main_->Chemise_Supprime(tag, 1, nullptr, nullptr);
  std::vector<std::int16_t> codes;
  for (const Record& element : world_.main.elements) codes.push_back(element.code);
  DeleteDefinitively(world_.main, codes);
  world_.main.details.clear();
  window_->Fill();
  return {"delete the complete list", done};
}

Step_Result Sequence::AddDetail() {
  if (world_.main.elements.empty()) return {"no element for a detail line"};
  const std::int16_t owner = SomeElements(world_.main, 1).front();
  // The line is added under the element's node of its user family, and the store copies it
  // under the element's node of its automatic family; a node of a second user family is
  // not kept up, and the window fills its tree again.
  std::vector<std::string> families;
  for (const Family& family : world_.main.families) {
    if (std::find(family.codes.begin(), family.codes.end(), owner) != family.codes.end()) families.push_back(family.name);
  }
  Node* node = NodeTagged(std::to_string(owner), families.empty()
                                                     ? "##F" + world_.main.Element(owner)->values[kZone - 2] + "##"
                                                     : families.front());
  Memo();
  std::int16_t table = 0;
  // Makes the detail table current for the calls that follow; table 1 has to be loaded again
  // below, whether they succeed or not.
  main_->Fichier_Propriete_charge("RELEVE", table);
  std::int32_t record = 0;
  const auto code = static_cast<std::int16_t>(
      main_->Element_nouveau(std::int16_t{0}, &window_->TreeView1, node, record).NumberValue());
  bool done = code > 0;
  std::shared_ptr<const World> halfway;
  if (done) {
    // The line is made, then given its owner.
    world_.main.details.push_back({code, {"0", ""}});
    // The line with owner "0" is a state the catalogue may rightly be left in when the save of its
    // owner fails.
    halfway = std::make_shared<const World>(world_);
    Variant value(owner);
    done = main_->Element_Sauve(code, kOwner, value, nullptr, record);
    world_.main.details.back().values[kOwner - 2] = std::to_string(owner);
  }
  table = 1;
  main_->Fichier_Propriete_charge("", table);
  if (families.size() > 1) window_->Fill();
  Step_Result result{"new detail line " + std::to_string(code) + " of " + std::to_string(owner), done};
  if (!done && code > 0) result.halfway = halfway;
  return result;
}

// Detail lines appended together without a tree, as the station import hands them over; the
// window then fills its tree again.
Step_Result Sequence::AppendDetails() {
  if (world_.main.elements.empty()) return {"no element for detail lines"};
  // Two draws in a row: the first sets the upper limit, the second the number up to it, so single
  // lines come up more often than three.
  const std::vector<std::int16_t> owners = SomeElements(world_.main, Pick(1, 3));
  Memo();
  std::int16_t table = 0;
  main_->Fichier_Propriete_charge("RELEVE", table);
  std::vector<std::pair<std::int16_t, Variant>> values;
  for (const std::int16_t owner : owners) values.emplace_back(kOwner, Variant(owner));
  const std::size_t known = world_.main.details.size();
  const auto made = static_cast<std::size_t>(main_->Elements_Ajoute(values, 1));
  // `known` is the model's size before the new lines, so the codes match the owners in the order
  // they were passed.
  const std::vector<std::int16_t> codes = NewCodes(*main_, table, known, made);
  table = 1;
  main_->Fichier_Propriete_charge("", table);
  // The lines go to the table file in one write: all of them or none.
  EXPECT_TRUE(made == 0 || made == owners.size()) << made << " of " << owners.size() << " lines appended";
  std::string listed;
  for (std::size_t k = 0; k < made; ++k) {
    world_.main.details.push_back({codes[k], {std::to_string(owners[k]), ""}});
    listed += " " + std::to_string(codes[k]);
  }
  window_->Fill();
  return {"append detail lines" + listed, made == owners.size()};
}

Step_Result Sequence::DeleteDetail() {
  if (world_.main.details.empty()) return {"no detail line to delete"};
  // A copy, because the original is erased from the model at the end.
  const Record line = world_.main.details[static_cast<std::size_t>(Pick(0, static_cast<int>(world_.main.details.size()) - 1))];
  Memo();
  std::int16_t table = 0;
  main_->Fichier_Propriete_charge("RELEVE", table);
  std::int16_t no_filter = 0;
  const bool done = main_->Element_supprime(std::to_string(line.code) + ";", nullptr, nullptr, "", no_filter);
  table = 1;
  main_->Fichier_Propriete_charge("", table);
  // As the record sheet does: the line's nodes leave the tree.
  if (done) RemoveLineNodes(window_->TreeView1, line.code);
  std::erase(world_.main.details, line);
  return {"delete detail line " + std::to_string(line.code), done};
}

Step_Result Sequence::Copy(bool cut) {
  if (world_.main.elements.empty()) return {"nothing to copy"};
  const std::vector<std::int16_t> codes = SomeElements(world_.main, 3);
  Node& node = ZoneNode(std::stoi(world_.main.Element(codes.front())->values[kZone - 2]));
  std::string family = node.Tag();
  std::string list = List(codes);
  // A plain copy leaves the catalogue as it is and takes no snapshot; a cut deletes, and must be
  // undoable.
  if (cut) Memo();
  const bool copied = main_->Element_Copie(family, list);
  Catalogue clipboard = Initial();
  clipboard.elements.clear();
  clipboard.details.clear();
  clipboard.families.clear();
  // On the clipboard the elements are numbered from 1 in the order copied. Its detail lines all
  // get code 0, since Paste takes the codes of the new lines from the store and uses only the
  // values.
  std::vector<std::int16_t> numbers;
  for (std::size_t k = 0; k < codes.size(); ++k) numbers.push_back(static_cast<std::int16_t>(k + 1));
  Transferred(world_.main, codes, clipboard, numbers, std::vector<std::int16_t>(100, 0));
  Step_Result result{std::string(cut ? "cut" : "copy") + Codes(codes), copied};
  // A failed copy leaves the former clipboard in the model, and a cut then deletes nothing.
  if (!copied) return result;
  world_.clipboard = clipboard;
  if (cut) {
    std::int16_t no_filter = 0;
    result.changed = main_->Element_supprime(List(codes), &node, &window_->TreeView1, "", no_filter);
    DeleteDefinitively(world_.main, codes);
  }
  return result;
}

Step_Result Sequence::Paste() {
  if (!world_.clipboard) return {"nothing to paste"};
  const int zone = Pick(0, kZones - 1);
  Node* node = &ZoneNode(zone);
  Memo();
  // Both sizes are taken before the model grows, as they tell NewCodes where the added records
  // begin.
  const std::size_t elements = world_.main.elements.size();
  const std::size_t details = world_.main.details.size();
  const bool done = !main_->Element_Colle(&window_->TreeView1, node, 0, node->Tag()).empty();
  const Catalogue& clipboard = *world_.clipboard;
  std::vector<std::int16_t> sources;
  for (const Record& element : clipboard.elements) sources.push_back(element.code);
  // The node's zone does not enter the model: the copies are expected to keep the zone they were
  // copied with. The two NewCodes calls may run in either order, as each loads its own table and
  // goes back to table 1.
  Transferred(clipboard, sources, world_.main, NewCodes(*main_, 1, elements, sources.size()),
              NewCodes(*main_, 2, details, clipboard.details.size()));
  window_->Fill();
  return {"paste" + Codes(sources) + " in zone " + std::to_string(zone), done};
}

Step_Result Sequence::TransferOut() {
  if (world_.main.elements.empty()) return {"nothing to transfer"};
  const std::vector<std::int16_t> codes = SomeElements(world_.main, 3);
  Memo();
  // Only the store takes this snapshot. Undo works on the main catalogue alone, so the model has
  // nothing to keep for the second.
  other_->Fichier_Memo("", nullptr, nullptr);
  const std::size_t elements = world_.other.elements.size();
  const std::size_t details = world_.other.details.size();
  Node* no_node = nullptr;
  bool checks = true;
  bool questions = false;
  std::string unique;
  const bool done = main_->Element_deplace("", List(codes), *other_, "", nullptr, nullptr, nullptr, no_node, checks,
                                           questions, unique);
  // Lines are counted in the source, which keeps its elements and lines: a transfer copies.
  const std::size_t lines = LinesOf(world_.main, codes);
  const std::vector<std::int16_t> made = NewCodes(*other_, 1, elements, codes.size());
  Transferred(world_.main, codes, world_.other, made, NewCodes(*other_, 2, details, lines));
  world_.other.families.push_back({NewFamilyName(world_.other), "Eléments importés", made});
  return {"transfer" + Codes(codes) + " to the second catalogue", done};
}

Step_Result Sequence::TransferIn() {
  if (world_.other.elements.empty()) return {"nothing to transfer in"};
  const std::vector<std::int16_t> codes = SomeElements(world_.other, 3);
  // Here the main catalogue is the target, so its snapshot is the one a later undo returns to,
  // without the elements and family brought in.
  Memo();
  const std::size_t elements = world_.main.elements.size();
  const std::size_t details = world_.main.details.size();
  Node* node = nullptr;
  bool checks = true;
  bool questions = false;
  std::string unique;
  const bool done = other_->Element_deplace("", List(codes), *main_, "", nullptr, nullptr, &window_->TreeView1, node,
                                            checks, questions, unique);
  const std::size_t lines = LinesOf(world_.other, codes);
  const std::vector<std::int16_t> made = NewCodes(*main_, 1, elements, codes.size());
  Transferred(world_.other, codes, world_.main, made, NewCodes(*main_, 2, details, lines));
  world_.main.families.push_back({NewFamilyName(world_.main), "Eléments importés", made});
  window_->Fill();
  return {"transfer" + Codes(codes) + " from the second catalogue", done};
}

// Adds copies of the elements, then of their detail lines, to a catalogue under the codes the
// store gave. `from` and `to` must be different objects, because `to` grows while `from` is being
// walked.
void Sequence::Transferred(const Catalogue& from, const std::vector<std::int16_t>& elements, Catalogue& to,
                           const std::vector<std::int16_t>& codes, const std::vector<std::int16_t>& line_codes) {
  const Catalogue held = to;  // the names the target held when the transfer began
  std::size_t line = 0;
  for (std::size_t k = 0; k < elements.size() && k < codes.size(); ++k) {
    const Record* source = from.Element(elements[k]);
    if (source == nullptr) continue;
    Record copy{codes[k], source->values};
    std::string name = source->values[kName - 2];
    // Tested against the names held at the start, but replaced by one free among the copies made
    // so far too. "AIN" sent to a target that has it becomes "AIN00"; -1 matches no element, so
    // any holder forces a new name.
    if (held.HoldsName(name)) name = UniqueName(to, name, -1);
    // The new element's own name first, then the one it is given.
    copy.values[kName - 2] = FreeName(to);
    to.elements.push_back(copy);
    // The copy is already in the list under its first free name. If that is the very name wanted,
    // say "01", the copy counts as its own holder and keeps it.
    to.elements.back().values[kName - 2] = UniqueName(to, name, codes[k]);
  }
  for (std::size_t k = 0; k < elements.size() && k < codes.size(); ++k) {
    for (const Record& detail : from.details) {
      if (detail.values[kOwner - 2] != std::to_string(elements[k])) continue;
      Record copy{line < line_codes.size() ? line_codes[line] : std::int16_t{0}, detail.values};
      copy.values[kOwner - 2] = std::to_string(codes[k]);
      to.details.push_back(copy);
      ++line;
    }
  }
}

Step_Result Sequence::Undo(bool redo) {
  // Undo and redo are the same exchange seen from two sides: `kept` is the state to go back to and
  // `left` receives the one being given up.
  std::optional<Catalogue>& kept = redo ? world_.redo : world_.undo;
  std::optional<Catalogue>& left = redo ? world_.undo : world_.redo;
  const bool done = redo ? main_->fichier_redo(nullptr, nullptr) : main_->fichier_undo(nullptr, nullptr);
  if (!faulting_) {
    // With nothing to go back to, the store is expected to say so by returning false.
    EXPECT_EQ(done, kept.has_value()) << (redo ? "redo" : "undo");
  }
  if (kept) {
    left = world_.main;
    world_.main = *kept;
    kept.reset();
  }
  window_->Fill();
  return {redo ? "redo" : "undo", done};
}

Step_Result Sequence::Save() {
  const bool done = main_->Fichier_base_enregistre("");
  // Set even when the save fails; RunWithFault then puts back the world from before the step. Undo
  // and redo stay as they are.
  world_.saved = world_.main;
  return {"save", done};
}

Step_Result Sequence::SaveAndReopen() {
  // Counts the save alone, so a fault is never aimed at what Reopen passes through.
  const std::int64_t start = platform::files::FaultPointCalls();
  const bool done = main_->Fichier_base_enregistre("");
  Step_Result result{"save and reopen", done, platform::files::FaultPointCalls() - start};
  // A catalogue that could not be saved stays open.
  if (!done) return result;
  world_.saved = world_.main;
  Reopen();
  return result;
}

// Read in binary, so the comparison is byte for byte; a file that cannot be opened gives an empty
// string.
std::string Sequence::SavedFileBytes() const {
  std::ifstream file(folder_.host() / "ETUDES" / "MAISON.CAT", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Opens the file in a store of its own, which leaves main_ and its unsaved changes out of it.
bool Sequence::SavedFileMatches(const Catalogue& model) {
  CLS_Bib_ouverture saved;
  std::string path = Study("MAISON.CAT");
  EXPECT_TRUE(saved.Fichier_base_ouvre(path, "", false));
  return Equal("saved catalogue", Read(saved), model);
}

}  // namespace operations_fuzz
