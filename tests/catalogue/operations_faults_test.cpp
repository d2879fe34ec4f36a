// Faults found by the operation fuzzing, each on the smallest catalogue that shows it.

#include "operations_boxes.h"
#include "operations_model.h"
#include "store_fixture.h"
#include "write_fault.h"

#include "operations_sequence.h"
#include "operations_tree.h"

#include "platform/files/fault_point.h"
#include "test_support/tree_outline.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class StoreFaults : public StoreTest {};

// Runs `operation` with its write point `failing` failing (0: none); the count of its write points.
std::int64_t WithFault(std::int64_t failing, const std::function<void()>& operation) {
  if (failing <= 0) return WritePoints(operation);
  const WriteFault fault = WriteFault::AtCall(failing);
  return WritePoints(operation);
}

// A catalogue opened in a window whose tree is filled.
struct Shown {
  explicit Shown(std::string path) : window(pointer) {
    EXPECT_TRUE(store.Fichier_base_ouvre(path, "", false));
    window.Fill();
  }
  platform::ui::Node* Tagged(const std::string& tag) {
    auto& nodes = window.TreeView1.Nodes();
    for (std::int32_t i = 1; i <= nodes.Count(); ++i) {
      if (nodes(i).Tag() == tag) return &nodes(i);
    }
    return nullptr;
  }
  operations_fuzz::Boxes answered;
  CLS_Bib_ouverture store;
  CLS_Bib_ouverture* pointer = &store;
  operations_fuzz::Window window;
};

// A new family whose families file cannot be rewritten must not leave the file's copy in the
// shared temporary folder, where the next store of that prefix would meet it.
TEST_F(StoreFaults, AFamilyWhoseFileCannotBeWrittenLeavesNoCopyBehind) {
  operations_fuzz::Builder("Départements").WriteContainer(Study("MAISON.CAT"));
  const auto points = [&](std::int64_t failing) {
    operations_fuzz::Boxes answered;
    CLS_Bib_ouverture store;
    std::string path = Study("MAISON.CAT");
    EXPECT_TRUE(store.Fichier_base_ouvre(path, "", false));
    return WithFault(failing, [&] { store.Chemise_Nouvelle("Famille 1", "Titre", 1, "", nullptr, nullptr); });
  };
  const std::int64_t count = points(0);
  ASSERT_GT(count, 0);
  for (std::int64_t k = 1; k <= count; ++k) {
    points(k);
    EXPECT_EQ(TempFiles(), std::vector<std::string>{}) << "write point " << k << " of " << count;
  }
}

// An opening stopped by a write failure at any point leaves nothing in the shared temporary
// folder once its store is released, not even the lock of its prefix.
TEST_F(StoreFaults, AnOpeningStoppedByAFailedWriteLeavesNoLockBehind) {
  operations_fuzz::Builder("Départements").WriteContainer(Study("MAISON.CAT"));
  const auto open = [&](std::int64_t failing) {
    operations_fuzz::Boxes answered;
    CLS_Bib_ouverture store;
    std::string path = Study("MAISON.CAT");
    return WithFault(failing, [&] { store.Fichier_base_ouvre(path, "", false); });
  };
  const std::int64_t count = open(0);
  ASSERT_GT(count, 0);
  for (std::int64_t k = 1; k <= count; ++k) {
    open(k);
    EXPECT_EQ(TempFiles(), std::vector<std::string>{}) << "write point " << k << " of " << count;
  }
}

// A transfer that says it ran to its end has grouped its copies in their new family: one
// whose family could not be written says false and leaves no copy behind.
TEST_F(StoreFaults, ATransferWhoseFamilyCannotBeWrittenSaysSo) {
  operations_fuzz::Builder("Départements").WriteContainer(Study("MAISON.CAT"));
  operations_fuzz::Builder("Autres départements").WriteContainer(Study("AUTRE.CAT"));
  operations_fuzz::Catalogue untouched;
  {
    operations_fuzz::Boxes answered;
    CLS_Bib_ouverture target;
    std::string path = Study("AUTRE.CAT");
    ASSERT_TRUE(target.Fichier_base_ouvre(path, "", false));
    untouched = operations_fuzz::Read(target);
  }
  const auto transfer = [&](std::int64_t failing, bool& done) {
    operations_fuzz::Boxes answered;
    CLS_Bib_ouverture source;
    CLS_Bib_ouverture target;
    std::string path = Study("MAISON.CAT");
    EXPECT_TRUE(source.Fichier_base_ouvre(path, "", false));
    path = Study("AUTRE.CAT");
    EXPECT_TRUE(target.Fichier_base_ouvre(path, "", false));
    platform::ui::Node* node = nullptr;
    bool checks = true;
    bool questions = false;
    std::string unique;
    const std::int64_t count = WithFault(failing, [&] {
      done = source.Element_deplace("", "4;", target, "", nullptr, nullptr, nullptr, node, checks, questions, unique);
    });
    std::int16_t position = 0;
    std::string title, list;
    const bool grouped = target.Chemise_suivante(position, title, list, "Nouvelle Famille", 0) == "Nouvelle Famille";
    EXPECT_TRUE(!done || grouped) << "write point " << failing << " of the transfer";
    if (!done) {
      EXPECT_EQ(operations_fuzz::Read(target), untouched) << "write point " << failing << " of the transfer";
    }
    return count;
  };
  bool done = false;
  const std::int64_t count = transfer(0, done);
  ASSERT_TRUE(done);
  for (std::int64_t k = 1; k <= count; ++k) transfer(k, done);
}

// Deleting an automatic family deletes its elements: each of their nodes leaves the tree,
// the one under the automatic family and those under the user families that listed them.
TEST_F(StoreFaults, AnAutomaticFamilyDeletedTakesEveryNodeOfItsElementsOutOfTheTree) {
  operations_fuzz::Builder("Départements").WriteContainer(Study("MAISON.CAT"));
  Shown shown(Study("MAISON.CAT"));
  operations_fuzz::ExpandAll(shown.window.TreeView1);
  platform::ui::Node* zone = shown.Tagged("##F0##");
  ASSERT_NE(zone, nullptr);
  std::string tag = "##F0##";
  ASSERT_TRUE(shown.store.Chemise_Supprime(tag, 1, &shown.window.TreeView1, zone));
  EXPECT_EQ(test_support::Outline(shown.window.TreeView1),
            "+N0C1 | Département | ##CAT DEPARTEMENTS##\n"
            "  N0C1F0 | H1 | ##F0##\n"
            "  N0C1F1 | H2 | ##F1##\n"
            "    +N0C1F1D2 | AISNE | 2\n"
            "      N0C1F1D2T3 |  | 3\n"
            "  N0C1F2 | H3 | ##F2##\n"
            "    +N0C1F2D4 | ARDECHE | 4\n"
            "  N0C1F3 | Nord | Nord\n"
            "  N0C1F4 | Sud | Sud\n"
            "    +N0C1F4D2 | AISNE | 2\n"
            "      N0C1F4D2T3 |  | 3\n"
            "    +N0C1F4D4 | ARDECHE | 4\n");
}

// An element made in an automatic family belongs to it from its first write: a failed write
// leaves no element, or one of that family, never one of another.
TEST_F(StoreFaults, AnElementMadeInAnAutomaticFamilyIsNeverLeftInAnother) {
  operations_fuzz::Builder("Départements").WriteContainer(Study("MAISON.CAT"));
  const auto add = [&](std::int64_t failing) {
    Shown shown(Study("MAISON.CAT"));
    platform::ui::Node* zone = shown.Tagged("##F1##");
    EXPECT_NE(zone, nullptr);
    std::int32_t record = 0;
    const std::int64_t count = WithFault(
        failing, [&] { shown.store.Element_nouveau(std::int16_t{0}, &shown.window.TreeView1, zone, record); });
    const operations_fuzz::Catalogue catalogue = operations_fuzz::Read(shown.store);
    if (const operations_fuzz::Record* made = catalogue.Element(5)) {
      EXPECT_EQ(made->values[operations_fuzz::kZone - 2], "1") << "write point " << failing;
    }
    return count;
  };
  const std::int64_t count = add(0);
  ASSERT_GT(count, 0);
  for (std::int64_t k = 1; k <= count; ++k) add(k);
}

}  // namespace
