// One step of undo and redo, with the toolbar's two buttons.

#include "store_fixture.h"
#include "write_fault.h"

#include "platform/files/paths.h"
#include "platform/ui/form.h"
#include "platform/ui/toolbar.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

using platform::vb::Variant;
namespace ui = platform::ui;

// A main window reduced to its toolbar. The buttons are found by key, so the store is given the
// same two objects whose text and state the tests read afterwards.
struct Window : ui::Form {
  Window() : Form("principale") {
    Toolbar_principale.Buttons().Add(-1, "annule", "Annuler").ToolTipText("Annule la dernière action effectuée");
    Toolbar_principale.Buttons().Add(-1, "retablie", "Rétablir").ToolTipText("Rétablie la dernière action annulée");
  }
  ui::Button& annule() { return Toolbar_principale.Buttons()("annule"); }
  ui::Button& retablie() { return Toolbar_principale.Buttons()("retablie"); }
  ui::Toolbar Toolbar_principale{*this, "Toolbar_principale"};
};

// Each test starts from an opened catalogue of two départements with no snapshot taken.
// Fichier_Memo has to be called before a change, because the snapshot holds the state that
// fichier_undo gives back.
class StoreUndo : public StoreTest {
 protected:
  void SetUp() override {
    Open(store, Departements().Record(1, {std::int16_t{1}, "AIN"}).Record(1, {std::int16_t{2}, "AISNE"}));
  }
  std::string Codes() { return store.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0); }
  Variant Name(std::int16_t code) {
    std::int32_t n = 0;
    return store.Element_Charge(2, code, n);
  }
  // The null tree limits the change to the data. A failed ASSERT_TRUE leaves this helper only, and
  // the calling test goes on.
  void Rename(std::int16_t code, const std::string& name) {
    Variant value = name;
    ASSERT_TRUE(store.Element_Sauve(code, 2, value, nullptr, 0));
  }
  CLS_Bib_ouverture store;
  Window window;
};

// Opening a catalogue does not count as a step: both calls return false, and the refused undo
// leaves its button's text as the window set it.
TEST_F(StoreUndo, NothingToUndoOrRedoRightAfterOpening) {
  EXPECT_FALSE(store.fichier_undo(&window.annule(), &window.retablie()));
  EXPECT_FALSE(store.fichier_redo(&window.annule(), &window.retablie()));
  EXPECT_EQ(window.annule().ToolTipText(), "Annule la dernière action effectuée");
}

// A snapshot after a change of one value rewrites the copy of that table only, so that the
// next undo still gives back the state it stands for.
TEST_F(StoreUndo, ASnapshotAfterOneChangeWritesOnlyTheChangedFile) {
  // The first snapshot has no earlier copy to build on and takes more than four writes; the
  // second, after a single rename, may take two at most.
  const std::int64_t first = WritePoints([&] { store.Fichier_Memo("un", nullptr, nullptr); });
  Rename(1, "AINE");
  const std::int64_t second = WritePoints([&] { store.Fichier_Memo("deux", nullptr, nullptr); });
  EXPECT_GT(first, 4);
  EXPECT_LE(second, 2);  // the table's copy written and cut to its length
  // Made after the second snapshot, so the undo must drop it and keep AINE, made before. This
  // shows that the short snapshot still stands for the whole state.
  Rename(2, "AISNES");
  ASSERT_TRUE(store.fichier_undo(nullptr, nullptr));
  EXPECT_EQ(Name(1), Variant("AINE"));
  EXPECT_EQ(Name(2), Variant("AISNE"));
}

// A snapshot reads again only the files that may have changed since the last one: a table
// written behind the store's back (by another program, in place, to the same length) is one.
TEST_F(StoreUndo, ASnapshotTakesATableWrittenBehindTheStoresBack) {
  const std::filesystem::path table = platform::files::HostPath(store.fichier_donnees());
  store.Fichier_Memo("un", nullptr, nullptr);
  // Files changed within the clock's last tick are always read again: these are not.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // A snapshot with nothing changed, taken after the pause. The next one then has to notice the
  // outside change by itself, and not read the table again merely because it is recent.
  store.Fichier_Memo("deux", nullptr, nullptr);
  {
    // Opened for reading and writing without truncation, so the table is changed in place. The
    // stream closes at the end of the block, which puts the bytes in the file before the next
    // snapshot.
    std::fstream file(table, std::ios::in | std::ios::out | std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The space in the search belongs to the padding after the name and keeps a longer name that
    // begins with AIN from matching.
    const std::size_t name = bytes.find("AIN ");
    ASSERT_NE(name, std::string::npos);
    // A file stream must be repositioned between a read and a write. The three letters then cover
    // exactly AIN, so the length does not change.
    file.seekp(static_cast<std::streamoff>(name));
    file.write("AIX", 3);
  }
  store.Fichier_Memo("trois", nullptr, nullptr);
  // The undo returns to the third snapshot: AISNES goes back to AISNE, while AIX, already in the
  // table at that moment, stays.
  Rename(2, "AISNES");
  ASSERT_TRUE(store.fichier_undo(nullptr, nullptr));
  EXPECT_EQ(Name(1), Variant("AIX"));
  EXPECT_EQ(Name(2), Variant("AISNE"));
}

TEST_F(StoreUndo, UndoAndRedoExchangeTheStatesAndTellTheButtons) {
  // The spaces around the label are dropped before it reaches the tag and the tooltip.
  store.Fichier_Memo("  Modification de l'élément de code '1' ", &window.annule(), &window.retablie());
  EXPECT_EQ(window.annule().Tag(), "Modification de l'élément de code '1'");
  EXPECT_EQ(window.annule().ToolTipText(), "Annule la dernière action : Modification de l'élément de code '1'");
  EXPECT_TRUE(window.annule().Enabled());
  EXPECT_FALSE(window.retablie().Enabled());
  Rename(1, "AINE");

  // The undo hands the label over to the redo button and swaps which of the two is enabled.
  ASSERT_TRUE(store.fichier_undo(&window.annule(), &window.retablie()));
  EXPECT_EQ(Name(1), Variant("AIN"));
  EXPECT_EQ(window.retablie().ToolTipText(), "Rétablie Modification de l'élément de code '1'");
  EXPECT_TRUE(window.retablie().Enabled());
  EXPECT_FALSE(window.annule().Enabled());
  EXPECT_EQ(window.annule().ToolTipText().find("Annule la dernière action"), std::string::npos);
  // One step is kept, so a second undo in a row is refused and must leave the catalogue alone.
  EXPECT_FALSE(store.fichier_undo(&window.annule(), &window.retablie()));
  EXPECT_EQ(Name(1), Variant("AIN"));

  // The redo swaps the states and the buttons back. The undo text is now the label after "Annule",
  // without the words "la dernière action" that a snapshot puts there.
  ASSERT_TRUE(store.fichier_redo(&window.annule(), &window.retablie()));
  EXPECT_EQ(Name(1), Variant("AINE"));
  EXPECT_EQ(window.annule().ToolTipText(), "Annule Modification de l'élément de code '1'");
  EXPECT_TRUE(window.annule().Enabled());
  EXPECT_FALSE(window.retablie().Enabled());
  EXPECT_FALSE(store.fichier_redo(&window.annule(), &window.retablie()));
}

TEST_F(StoreUndo, ChangeAfterAnUndoLeavesNothingToRedo) {
  store.Fichier_Memo("Ajout d'un élément", nullptr, nullptr);
  Rename(1, "AINE");
  ASSERT_TRUE(store.fichier_undo(nullptr, nullptr));
  // A snapshot taken after an undo discards the state kept for the redo. Otherwise the redo below
  // would replace AUTRE with AINE.
  store.Fichier_Memo("Renommer", nullptr, nullptr);
  Rename(1, "AUTRE");
  EXPECT_FALSE(store.fichier_redo(nullptr, nullptr));
  EXPECT_EQ(Name(1), Variant("AUTRE"));
}

TEST_F(StoreUndo, EveryKindOfChangeIsUndone) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<void()> check_undone;
  };
  // The cases capture both variables by reference, so they are declared before the list and live
  // as long as it. The null node means that the new element has no family node to go under.
  std::int32_t n = 0;
  ui::Node* node = nullptr;
  const std::vector<Case> cases = {
      {"new element", [&] { store.Element_nouveau(std::int16_t{0}, nullptr, node, n); },
       [&] { EXPECT_EQ(Codes(), "1;2;"); }},
      {"property", [&] { Rename(1, "AINE"); }, [&] { EXPECT_EQ(Name(1), Variant("AIN")); }},
      {"value list", [&] { store.QCM_Sauve("ZONE", 0, 1, "Z1"); },
       [&] { EXPECT_EQ(store.QCM_charge("ZONE", 1, ";"), "H1;H2;H3;"); }},
      {"display width",
       [&] {
         // The new width is also saved, so the undo has to bring back 1000 in a definition that
         // was already written and not merely set in memory.
         store.Propriete_affichage_largeur(2, 5);
         store.Propriete_Parametrage_Sauve();
       },
       [&] { EXPECT_EQ(store.Propriete_affichage_largeur(2), 1000); }},
      {"parameters",
       [&] {
         // The parameter is set and then saved. The check reads both the parameter and the
         // visibility of property 2, since both must be back as they were.
         store.Parametrage_Set(18, "2", 0);
         store.Parametrage_Enregistre();
       },
       [&] {
         EXPECT_EQ(store.Parametrage_get(18, 0), Variant(""));
         EXPECT_TRUE(store.Propriete_visible(2));
       }},
      {"sort", [&] { store.Fichier_tri(-1); },
       [&] {
         EXPECT_EQ(Codes(), "1;2;");
         EXPECT_EQ(Name(2), Variant("AISNE"));
       }},
  };
  // The cases run in turn on one store, so each undo must give back the opening state; a change
  // left behind would falsify the cases after it.
  for (const Case& c : cases) {
    store.Fichier_Memo(c.what, nullptr, nullptr);
    c.change();
    ASSERT_TRUE(store.fichier_undo(nullptr, nullptr)) << c.what;
    c.check_undone();
  }
}

TEST_F(StoreUndo, SaveAfterUndoWritesTheRestoredParametersAndDefinition) {
  store.Fichier_Memo("Titre", nullptr, nullptr);
  store.Parametrage_Set(15, "Titre changé", 0);
  store.Parametrage_Enregistre();
  ASSERT_TRUE(store.fichier_undo(nullptr, nullptr));
  ASSERT_TRUE(store.Fichier_base_enregistre(Study("APRES.CAT")));
  // A second store reads the saved file, so the title compared comes from the disk and not from
  // the memory of the first store.
  CLS_Bib_ouverture again;
  std::string path = Study("APRES.CAT");
  ASSERT_TRUE(again.Fichier_base_ouvre(path, "", false));
  EXPECT_EQ(again.Parametrage_get(15, 0), Variant("Liste des Départements"));
}

// A snapshot holds the files of its state and no other: a file the undone change made goes
// with it, and comes back with the redo.
TEST_F(StoreUndo, AFileMadeByTheUndoneChangeGoesWithItAndSnapshotsAreNeverPacked) {
  folder.Write("ETUDES\\ICONE.ICO", "icone");
  // Taken before the icon is set, so the undo has no older icon to put back and must remove the
  // one just made.
  store.Fichier_Memo("Icône", nullptr, nullptr);
  ASSERT_TRUE(store.Icone_Remplace(1, Study("ICONE.ICO")));
  ASSERT_TRUE(store.fichier_undo(nullptr, nullptr));
  std::int32_t icon = 1;
  EXPECT_EQ(store.Icone_Retourne(icon), "");
  ASSERT_TRUE(store.Fichier_base_enregistre(Study("PAQUET.CAT")));
  // After the undo the state set aside is the one for the redo, hence .REDO here. After the redo
  // it is the one for the undo, hence .UNDO in the second check.
  EXPECT_EQ(folder.Read("ETUDES\\PAQUET.CAT").find(".REDO"), std::string::npos);
  ASSERT_TRUE(store.fichier_redo(nullptr, nullptr));
  // The bytes are compared, so the redo must bring back the file itself and not only its name.
  EXPECT_EQ(ReadTemp(store.Fichier_Nom_temporaire() + "ICO1.CNC"), "icone");
  ASSERT_TRUE(store.Fichier_base_enregistre(Study("PAQUET.CAT")));
  EXPECT_EQ(folder.Read("ETUDES\\PAQUET.CAT").find(".UNDO"), std::string::npos);
}

// Départements 1 and 2, and the station 1 linked to département 1.
class StoreUndoTables : public StoreTest {
 protected:
  void SetUp() override {
    Open(store, Departements()
                    .Record(1, {std::int16_t{1}, "AIN"})
                    .Record(1, {std::int16_t{2}, "AISNE"})
                    .Record(2, {std::int16_t{1}, "BOURG", std::int32_t{1}}));
  }
  // The codes of the départements, then those of the stations.
  std::string Tables() {
    std::string codes;
    // STATION comes first and each list is put in front of the text, so the départements end up
    // first. The order also leaves DEPARTEMENT as the table loaded for whatever the test does
    // next.
    for (const char* table : {"STATION", "DEPARTEMENT"}) {
      std::int16_t number = -1;
      EXPECT_TRUE(store.Fichier_Propriete_charge(table, number));
      codes.insert(0, store.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0) + " / ");
    }
    // Each list is followed by a separator of three characters, and the last one is cut: "1;2; /
    // 1; / " becomes "1;2; / 1;". Two empty lists leave " / ".
    return codes.substr(0, codes.size() - 3);
  }
  void DeleteEverything() {
    // The tag of the complete list. Deleting that family empties the stations as well as the
    // départements, as the tests below check.
    std::string all = "##1##";
    ASSERT_TRUE(store.Chemise_Supprime(all, 1, nullptr, nullptr));
  }
  CLS_Bib_ouverture store;
};

TEST_F(StoreUndoTables, RedoOfTheDeletionOfTheCompleteListDeletesItAgain) {
  store.Fichier_Memo("Suppression de la famille 'Liste complète'", nullptr, nullptr);
  DeleteEverything();
  ASSERT_TRUE(store.fichier_undo(nullptr, nullptr));
  EXPECT_EQ(Tables(), "1;2; / 1;");
  ASSERT_TRUE(store.fichier_redo(nullptr, nullptr));
  EXPECT_EQ(Tables(), " / ");
}

TEST_F(StoreUndoTables, UndoAfterTheDeletionOfTheCompleteListBringsBackNoTableOfAnEarlierState) {
  store.Fichier_Memo("Suppression de la famille 'Liste complète'", nullptr, nullptr);
  DeleteEverything();
  // Taken while both tables are empty, it must replace the earlier snapshot entirely. A table copy
  // left over from that one would make the undo bring back 1 and 2.
  store.Fichier_Memo("Ajout d'un élément", nullptr, nullptr);
  std::int32_t record = 0;
  ui::Node* family = nullptr;
  const Variant added = store.Element_nouveau(std::int16_t{0}, nullptr, family, record);
  ASSERT_TRUE(store.fichier_undo(nullptr, nullptr));
  EXPECT_EQ(Tables(), " / ");
  ASSERT_TRUE(store.fichier_redo(nullptr, nullptr));
  // The redo gives the added département alone, under the code the store returned, and still no
  // station.
  EXPECT_EQ(Tables(), std::to_string(static_cast<int>(added.NumberValue())) + "; / ");
}

}  // namespace

namespace {

TEST_F(StoreUndo, AParameterSetSinceTheLastSaveSurvivesUndoAndRedo) {
  // Set without Parametrage_Enregistre, so the snapshot has to take the parameters from memory as
  // well as from the files. The undo must likewise keep the unsaved value set further down, or the
  // redo could not return it.
  store.Parametrage_Set(13, "Catalogue de l'étude E1", 0);
  store.Fichier_Memo("Ajout d'un élément", &window.annule(), &window.retablie());
  store.Parametrage_Set(13, "changé après la mémoire", 0);
  ASSERT_TRUE(store.fichier_undo(&window.annule(), &window.retablie()));
  EXPECT_EQ(store.Parametrage_get(13, 0), Variant("Catalogue de l'étude E1"));
  ASSERT_TRUE(store.fichier_redo(&window.annule(), &window.retablie()));
  EXPECT_EQ(store.Parametrage_get(13, 0), Variant("changé après la mémoire"));
}

}  // namespace

namespace {

// The undo and redo messages promise an unchanged catalogue; the tests below compare the states
// after the box to hold the store to it.
constexpr const char* kUndoImpossible = "L'annulation de la dernière action est impossible : le catalogue est inchangé.";
constexpr const char* kRedoImpossible =
    "Le rétablissement de la dernière action annulée est impossible : le catalogue est inchangé.";
constexpr const char* kMemoImpossible =
    "La mémorisation du catalogue est impossible : la prochaine action ne pourra pas être annulée.";

// A write fault at each write point in turn of an undo, a redo or a snapshot.
class StoreUndoFaults : public StoreTest {
 protected:
  // What a person sees of a catalogue: its title, elements and families.
  static std::string State(CLS_Bib_ouverture& store) {
    // The state is put in one string so that a single comparison covers it. Before any change it
    // begins "Liste des Départements | 1=AIN 2=AISNE |", and the families with their codes follow.
    std::string state = store.Parametrage_get(15, 0).StringValue() + " |";
    const std::string codes = store.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0);
    // Each code ends with a semicolon, so the loop stops when none is left, and an empty list
    // gives no pass at all.
    for (std::size_t start = 0, end; (end = codes.find(';', start)) != std::string::npos; start = end + 1) {
      std::int32_t n = 0;
      const auto code = static_cast<std::int16_t>(std::stoi(codes.substr(start, end - start)));
      state += " " + std::to_string(code) + "=" + store.Element_Charge(2, code, n).StringValue();
    }
    state += " |";
    std::int16_t position = 0;
    std::string title;
    std::string list;
    // Chemise_suivante moves the position on from 0 at each call, and an empty name marks the end
    // of the families.
    for (std::string name; !(name = store.Chemise_suivante(position, title, list, "", 1)).empty();) {
      state += " " + name + ":" + list;
    }
    return state;
  }
  // A catalogue after a change that touches its table, families and parameters, the snapshot
  // before it taken; undone too when `undone`.
  void Prepare(CLS_Bib_ouverture& store, bool undone) {
    Open(store, Departements()
                    .Record(1, {std::int16_t{1}, "AIN"})
                    .Record(1, {std::int16_t{2}, "AISNE"})
                    .Families("\r\n[CHEMISE]\r\nAlpes\r\n\r\n1\r\n[DONNEES]\r\n1;\r\n"));
    // Read before the snapshot and the changes, as the other state is read before any undo. The
    // pair therefore describes both ends of the step whatever the value of undone.
    before = State(store);
    store.Fichier_Memo("Modification", nullptr, nullptr);
    Variant name = "AINE";
    ASSERT_TRUE(store.Element_Sauve(std::int16_t{1}, 2, name, nullptr, 0));
    ASSERT_EQ(store.Chemise_Nouvelle("Nord", "", 1, "2;", nullptr, nullptr), "Nord");
    store.Parametrage_Set(15, "Titre changé", 0);  // in memory only
    after = State(store);
    if (undone) {
      ASSERT_TRUE(store.fichier_undo(nullptr, nullptr));
    }
  }
  // Saves the catalogue and reads it back with another store, which shows what reached the disk.
  // The checks are EXPECT because an ASSERT needs a function that returns void.
  std::string Saved(CLS_Bib_ouverture& store) {
    EXPECT_TRUE(store.Fichier_base_enregistre(Study("ENREGISTRE.CAT")));
    CLS_Bib_ouverture again;
    std::string path = Study("ENREGISTRE.CAT");
    EXPECT_TRUE(again.Fichier_base_ouvre(path, "", false));
    return State(again);
  }
  // Both are written again by each call of Prepare, so they describe the catalogue prepared last.
  std::string before;
  std::string after;
};

TEST_F(StoreUndoFaults, AnUndoOrRedoStoppedByAWriteFailureLeavesTheStateItFoundAndCanBeTakenAgain) {
  struct Case {
    const char* what;
    bool undone;
    const char* box;
    std::function<bool(CLS_Bib_ouverture&)> step;
  };
  const std::vector<Case> cases = {
      {"undo", false, kUndoImpossible, [](CLS_Bib_ouverture& store) { return store.fichier_undo(nullptr, nullptr); }},
      {"redo", true, kRedoImpossible, [](CLS_Bib_ouverture& store) { return store.fichier_redo(nullptr, nullptr); }},
  };
  for (const Case& c : cases) {
    std::int64_t points = 0;
    {
      // A trial run on a store of its own counts the write points. The loop then prepares a new
      // catalogue for each point, so the effects of one fault never reach the next pass.
      CLS_Bib_ouverture counted;
      Prepare(counted, c.undone);
      points = WritePoints([&] { ASSERT_TRUE(c.step(counted)); });
    }
    // Too small a count would let the loop pass with little or nothing tested.
    ASSERT_GE(points, 6) << c.what;
    for (std::int64_t point = 1; point <= points; ++point) {
      CLS_Bib_ouverture store;
      Prepare(store, c.undone);
      // An undo starts from the changed state and leads to the earlier one; a redo goes the other
      // way.
      const std::string found = c.undone ? before : after;
      const std::string taken = c.undone ? after : before;
      boxes.ExpectBox(c.box);
      {
        // The fault lasts for this block alone, so the comparison, the saving and the second try
        // below write normally.
        const WriteFault fault = WriteFault::AtCall(point);
        EXPECT_FALSE(c.step(store)) << c.what << " at point " << point;
      }
      EXPECT_EQ(State(store), found) << c.what << " at point " << point;
      // Memory and saved file must both hold the state found. Saving here also shows that it does
      // not use up the step, which is then taken with success.
      EXPECT_EQ(Saved(store), found) << c.what << " at point " << point;
      ASSERT_TRUE(c.step(store)) << c.what << " at point " << point;
      EXPECT_EQ(State(store), taken) << c.what << " at point " << point;
      EXPECT_EQ(Saved(store), taken) << c.what << " at point " << point;
    }
  }
}

// A snapshot that cannot be taken whole is none: the step it was to undo, and the older one
// before it, can no longer be undone.
TEST_F(StoreUndoFaults, ASnapshotThatCannotBeTakenSaysSoAndLeavesNothingToUndo) {
  // Adds changes to the table and the parameters after the snapshot made by Prepare. The next
  // snapshot thus has something to write, and an older, complete one exists that must no longer be
  // used.
  const auto prepare = [&](CLS_Bib_ouverture& store) {
    Prepare(store, false);
    Variant name = "AUBE";
    ASSERT_TRUE(store.Element_Sauve(std::int16_t{2}, 2, name, nullptr, 0));
    store.Parametrage_Set(15, "Titre encore changé", 0);
  };
  std::int64_t points = 0;
  {
    CLS_Bib_ouverture counted;
    prepare(counted);
    points = WritePoints([&] { counted.Fichier_Memo("Renommer", nullptr, nullptr); });
  }
  ASSERT_GE(points, 4);
  for (std::int64_t point = 1; point <= points; ++point) {
    CLS_Bib_ouverture store;
    prepare(store);
    const std::string state = State(store);
    Window window;
    // Enabled by hand, so that finding it disabled later proves that the failed snapshot turned it
    // off.
    window.annule().Enabled(true);
    boxes.ExpectBox(kMemoImpossible);
    {
      const WriteFault fault = WriteFault::AtCall(point);
      store.Fichier_Memo("Renommer", &window.annule(), &window.retablie());
    }
    EXPECT_FALSE(window.annule().Enabled()) << "at point " << point;
    // Going back to the older snapshot would lose AINE and the family Nord along with AUBE, more
    // than the last step, so the undo must be refused.
    EXPECT_FALSE(store.fichier_undo(&window.annule(), &window.retablie())) << "at point " << point;
    EXPECT_EQ(State(store), state) << "at point " << point;
  }
}

}  // namespace
