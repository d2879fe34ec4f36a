// Working files of a store: the prefix, opening, saving and release.

#include "store_fixture.h"
#include "write_fault.h"

#include "framework/gestfich_conteneur.h"
#include "platform/files/file_lock.h"
#include "platform/vb/error.h"
#include "test_support/file_age.h"
#include "platform/vb/variant.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using platform::app::Answer;
using platform::vb::Variant;
namespace fs = std::filesystem;

// Runs CLS_Bib_ouverture against a temporary folder and checks the files it works on in TMP: which
// letter its prefix takes, what an opening unpacks, what a save packs and what the release
// deletes. The helpers plant leftovers and locks, and a test must plant them before the store
// opens, because the opening settles the prefix. Results are then read from the TMP folder, from
// the containers saved and from the boxes announced in advance. Where one test needs two sessions,
// an inner block ends the first store, so that its working files are gone before the next one
// opens.
class StoreWorkingFiles : public StoreTest {
 protected:
  void LeaveFiles(const std::string& prefix, int days_old) {
    folder.Write("TMP\\" + prefix + "DEF.CNC", "old");
    // Dated after the write, since writing gives the file the present time.
    test_support::DateDaysBefore(folder.host() / "TMP" / (prefix + "DEF.CNC"), days_old);
  }
  // A lock file that no process holds, naming the process `pid`.
  void Lock(const std::string& prefix, long pid) { folder.Write("TMP\\" + prefix + ".LCK", std::to_string(pid) + "\r\n"); }
  // The lock of a live store: the kernel's, as another program holds it.
  std::unique_ptr<platform::files::FileLock> Held(const std::string& prefix) {
    // The caller keeps the pointer for as long as the letter must look taken. The check is an
    // EXPECT because an ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<platform::files::FileLock> lock;
    EXPECT_EQ(platform::files::FileLock::Take(Temp() + prefix + ".LCK", "1\r\n", lock),
              platform::files::FileLock::Outcome::kTaken);
    return lock;
  }
  // The members of a container, sorted.
  std::vector<std::string> Members(const std::string& container) {
    const fs::path out = folder.host() / "LU";
    // Emptied first: a test that lists several containers would otherwise find the members of the
    // earlier ones among those of the last.
    fs::remove_all(out);
    fs::create_directories(out);
    EXPECT_TRUE(GESTFICH::Fichier_Conteneur_Lit(container, folder.windows("LU")));
    std::vector<std::string> members;
    for (const auto& entry : fs::directory_iterator(out)) members.push_back(entry.path().filename().string());
    // A directory is walked in no fixed order, so the names are sorted before they are compared
    // with a literal list.
    std::sort(members.begin(), members.end());
    return members;
  }
  // The codes in table order, each followed by the separator: records 1, 2 and 3 give "1;2;3;", an
  // empty table gives "".
  static std::string Codes(CLS_Bib_ouverture& store) { return store.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0); }
};

// One age of the leftovers and whether the opening must keep them; the label becomes the test's
// name.
struct LeftOverAge {
  const char* label;
  int days_old;
  bool kept;
};

class LeftOversOfAnEndedStore : public StoreWorkingFiles, public testing::WithParamInterface<LeftOverAge> {};

// A store that ended without its close leaves its working files and its lock file, which
// nobody holds: files of today or yesterday are kept (their letter is not taken), so that
// the session's edits can be found; older ones are deleted and their letter taken again.
TEST_P(LeftOversOfAnEndedStore, AreKeptUntilTheDayAfterTomorrow) {
  LeaveFiles("~MAISONA", GetParam().days_old);
  // An undo file is planted beside the definition file, with the same age, to show that the
  // cleaning takes in the snapshots of the old session too.
  folder.Write("TMP\\~MAISONADON1.CNC.UNDO", "old");
  test_support::DateDaysBefore(folder.host() / "TMP" / "~MAISONADON1.CNC.UNDO", GetParam().days_old);
  Lock("~MAISONA", 2147483646);
  CLS_Bib_ouverture store;
  Open(store, Departements());
  // Kept files hold letter A, so the new store moves on to B; deleted ones free A for it.
  EXPECT_EQ(store.Fichier_Nom_temporaire(), GetParam().kept ? "~MAISONB" : "~MAISONA");
  // Compared by content, not by existence: a store that takes letter A again may write its own
  // file under this very name.
  EXPECT_EQ(ReadTemp("~MAISONADEF.CNC") == "old", GetParam().kept);
  EXPECT_EQ(fs::exists(folder.host() / "TMP" / "~MAISONADON1.CNC.UNDO"), GetParam().kept);
  // Kept, its lock file stays as the session left it, for the cleaning of a later day.
  if (GetParam().kept) EXPECT_EQ(ReadTemp("~MAISONA.LCK"), "2147483646\r\n");
}

// The limit lies between one and two days: age 1 is still kept, age 2 is the first to be deleted.
INSTANTIATE_TEST_SUITE_P(Ages, LeftOversOfAnEndedStore,
                         testing::Values(LeftOverAge{"Today", 0, true}, LeftOverAge{"Yesterday", 1, true},
                                         LeftOverAge{"TwoDaysAgo", 2, false}),
                         [](const testing::TestParamInfo<LeftOverAge>& age) { return age.param.label; });

TEST_F(StoreWorkingFiles, AllLettersHeldByLiveStoresFailsWithItsBox) {
  // The locks are declared before the store and outlive it, so no letter comes free while it looks
  // for one. With A to Z held, 26 letters are taken and none remains.
  std::vector<std::unique_ptr<platform::files::FileLock>> live;
  for (char letter = 'A'; letter <= 'Z'; ++letter) live.push_back(Held(std::string("~MAISON") + letter));
  // A sound catalogue, so that the lack of a letter is the one reason left for the opening to
  // fail.
  Departements().WriteContainer(Study("MAISON.CAT"));
  boxes.ExpectBox("Err : Cls_bib_ouverture / Fichier_base_Ouvre / CP02");
  CLS_Bib_ouverture store;
  std::string path = Study("MAISON.CAT");
  EXPECT_FALSE(store.Fichier_base_ouvre(path, "", false));
}

TEST_F(StoreWorkingFiles, LetterLockedByALiveProcessIsNeverTakenHoweverOldItsFiles) {
  // Five days would be enough to have the files deleted if nobody held the lock; here the lock
  // outweighs the age.
  LeaveFiles("~MAISONA", 5);
  const auto live = Held("~MAISONA");
  CLS_Bib_ouverture store;
  Open(store, Departements());
  EXPECT_EQ(store.Fichier_Nom_temporaire(), "~MAISONB");
  EXPECT_EQ(ReadTemp("~MAISONADEF.CNC"), "old");
}

// No process number decides: a lock nobody holds is taken over even when the process it
// names runs (its number given to another program).
TEST_F(StoreWorkingFiles, ALockNobodyHoldsIsTakenOverWhateverProcessItNames) {
  // Three numbers are tried: a very high one, the test's own process and process 1. Each turn ends
  // its store, which releases letter A, so the files and the lock are planted anew for the next.
  for (const long pid : {2147483646L, static_cast<long>(getpid()), 1L}) {
    SCOPED_TRACE(pid);
    LeaveFiles("~MAISONA", 5);
    Lock("~MAISONA", pid);
    CLS_Bib_ouverture store;
    Open(store, Departements());
    EXPECT_EQ(store.Fichier_Nom_temporaire(), "~MAISONA");
    // The lock file now names this process. In the turn that planted this same number the text
    // proves nothing, and the prefix checked above decides.
    EXPECT_EQ(ReadTemp("~MAISONA.LCK"), std::to_string(getpid()) + "\r\n");
  }
}

TEST_F(StoreWorkingFiles, EmptyFileNameOpensTheStandardCatalogueOfTheCode) {
  Departements().WriteContainer(Settings("DEPARTEMENTS_STD.CAT"));
  CLS_Bib_ouverture store;
  std::string file;
  // The name goes in empty and comes back filled with the standard file's path, so it has to be a
  // variable.
  ASSERT_TRUE(store.Fichier_base_ouvre(file, "DEPARTEMENTS", false));
  EXPECT_EQ(file, Settings("DEPARTEMENTS_STD.CAT"));
  EXPECT_EQ(store.fichier_stockage(), file);
  // The prefix is "~", the file's name without its extension, then the letter:
  // DEPARTEMENTS_STD.CAT gives ~DEPARTEMENTS_STDA, where the code alone would have given
  // ~DEPARTEMENTSA.
  EXPECT_EQ(store.Fichier_Nom_temporaire(), "~DEPARTEMENTS_STDA");
}

// With no file name and no standard catalogue in the settings folder, the opening finds no
// definition to work from and stops with a box.
TEST_F(StoreWorkingFiles, EmptyFileNameWithoutStandardCatalogueEndsInTheDefinitionBox) {
  boxes.ExpectBox("Err : CLS_Bib_ouverture / fichier_base_ouvre / CP02 / Définition base manquante");
  CLS_Bib_ouverture store;
  std::string file;
  EXPECT_FALSE(store.Fichier_base_ouvre(file, "DEPARTEMENTS", false));
}

TEST_F(StoreWorkingFiles, MissingCatalogueIsRecreatedFromTheStandardOnlyAfterYes) {
  // The standard holds an element in each table, so that an empty list after the recreation shows
  // that they were left out, not that there were none.
  Departements().Record(1, {std::int16_t{1}, "AIN"}).Record(2, {std::int16_t{7}, "AMBERIEU"})
      .WriteContainer(Settings("DEPARTEMENTS_STD.CAT"));
  const std::string question = "La bibliothèque demandé est inexsistante !\rVoulez-vous la recréer ?";
  {
    // After No the opening fails and no file appears in the studies folder, so the second attempt
    // below meets the same question again.
    boxes.ExpectBox(question, Answer::No);
    CLS_Bib_ouverture store;
    std::string file = Study("NEUF.CAT");
    EXPECT_FALSE(store.Fichier_base_ouvre(file, "DEPARTEMENTS", true));
    EXPECT_FALSE(fs::exists(folder.host() / "ETUDES" / "NEUF.CAT"));
  }
  boxes.ExpectBox(question, Answer::Yes);
  CLS_Bib_ouverture store;
  std::string file = Study("NEUF.CAT");
  ASSERT_TRUE(store.Fichier_base_ouvre(file, "DEPARTEMENTS", true));
  EXPECT_TRUE(fs::exists(folder.host() / "ETUDES" / "NEUF.CAT"));
  // The new catalogue takes over the standard's settings, such as its title, but not its elements.
  EXPECT_EQ(store.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0), "");
  EXPECT_EQ(store.Parametrage_get(15, 0), Variant("Liste des Départements"));
}

// Both the file asked for and the standard of its code are absent. One box tells of it, and the
// question about recreating is not put, as there is nothing to recreate from.
TEST_F(StoreWorkingFiles, MissingStandardCatalogueStopsTheRecreation) {
  boxes.ExpectBoxStartingWith("La bibliothèque standard correspondante à la bibliothèque demandée");
  CLS_Bib_ouverture store;
  std::string file = Study("NEUF.CAT");
  EXPECT_FALSE(store.Fichier_base_ouvre(file, "DEPARTEMENTS", false));
}

TEST_F(StoreWorkingFiles, CodeGivenWinsOverTheCommentAndMustNameTheMembers) {
  const auto catalogue = Departements();
  {
    CLS_Bib_ouverture store;
    std::string file = Open(store, catalogue);
    // Opened without a code, the store takes it from the container's comment.
    EXPECT_EQ(store.Code_bibliotheqUE(), "DEPARTEMENTS");
  }
  CLS_Bib_ouverture other;
  std::string file = Study("MAISON.CAT");
  boxes.ExpectBox("Err : CLS_Bib_ouverture / fichier_base_ouvre / CP02 / Définition base manquante");
  // The members are looked up under the code given. The file holds DEPARTEMENTS members, so under
  // SITES no definition is found, although its comment names the right code.
  EXPECT_FALSE(other.Fichier_base_ouvre(file, "SITES", false));
  // The code given stays in the store even though the opening failed.
  EXPECT_EQ(other.Code_bibliotheqUE(), "SITES");
}

TEST_F(StoreWorkingFiles, OldSingleFileCatalogueIsCopiedAsTableZeroAfterYesAndLeftUnchanged) {
  // An older version number in the container is what makes the store offer the import.
  const std::string old_bytes = Departements().Container("1,0");
  folder.Write("ETUDES\\VIEUX.CAT", old_bytes);
  boxes.ExpectBoxStartingWith("La présente bibliothèque possède un numéro de version antérieur", Answer::Yes);
  boxes.ExpectBox("Err : CLS_Bib_ouverture / fichier_base_ouvre / CP02 / Définition base manquante");
  CLS_Bib_ouverture store;
  std::string file = Study("VIEUX.CAT");
  // The import is accepted, yet the opening still fails: the old file becomes table 0 as a whole,
  // and no definition file comes with it.
  EXPECT_FALSE(store.Fichier_base_ouvre(file, "DEPARTEMENTS", false));
  EXPECT_EQ(boxes.Shown()[0].title, "DOVRANE : Importation d'une bibliothèque");
  // The old bytes end up in three places: the backup, table 0 and the untouched original.
  EXPECT_EQ(ReadTemp("~VIEUXA.BAK"), old_bytes);
  EXPECT_EQ(ReadTemp("~VIEUXADON0.CNC"), old_bytes);
  EXPECT_EQ(folder.Read("ETUDES\\VIEUX.CAT"), old_bytes);
}

TEST_F(StoreWorkingFiles, ContainerThatCannotBeUnpackedFailsWithoutOfferingAnImport) {
  std::string bytes = Departements().Container();
  // The name with its two semicolons is 21 characters long (1 + 12 + 7 + 1), so the character
  // replaced is the first digit of the length that follows it.
  bytes.replace(bytes.find(";DEPARTEMENTSCHE.CNC;") + 21, 1, "9");  // a length beyond the data
  folder.Write("ETUDES\\ABIME.CAT", bytes);
  boxes.ExpectBoxStartingWith("Le numero de version de ce fichier est incompatible.");
  boxes.ExpectBox("La lecture de la bibliothèque est impossible sous cette version du programme...");
  CLS_Bib_ouverture store;
  std::string file = Study("ABIME.CAT");
  EXPECT_FALSE(store.Fichier_base_ouvre(file, "", false));
  // The failed unpacking must not leave a table 0 under the bare code either.
  EXPECT_FALSE(fs::exists(folder.host() / "TMP" / "DEPARTEMENTSDON0.CNC"));
}

TEST_F(StoreWorkingFiles, SaveWritesEveryWorkingFileUnderTheCodeWithCommentAndVersion) {
  // A member that is no table is added, to see that a save carries along whatever the catalogue
  // came with.
  const auto catalogue = Departements().Member("ICO1.CNC", "icone").Record(1, {std::int16_t{1}, "AIN"});
  CLS_Bib_ouverture store;
  Open(store, catalogue);
  // Makes an undo snapshot before the save; the member list below shows that it is not packed, and
  // neither is the lock file.
  store.Fichier_Memo("Ajout d'un élément", nullptr, nullptr);
  ASSERT_TRUE(store.Fichier_base_enregistre(Study("SORTIE.CAT")));

  fs::create_directories(folder.host() / "LU");
  ASSERT_TRUE(GESTFICH::Fichier_Conteneur_Lit(Study("SORTIE.CAT"), folder.windows("LU")));
  std::vector<std::string> members;
  for (const auto& entry : fs::directory_iterator(folder.host() / "LU")) members.push_back(entry.path().filename().string());
  std::sort(members.begin(), members.end());
  EXPECT_EQ(members, (std::vector<std::string>{"DEPARTEMENTSCHE.CNC", "DEPARTEMENTSDEF.CNC", "DEPARTEMENTSDON1.CNC",
                                               "DEPARTEMENTSDON2.CNC", "DEPARTEMENTSICO1.CNC", "DEPARTEMENTSPAR.CNC"}));
  EXPECT_EQ(folder.Read("LU\\DEPARTEMENTSICO1.CNC"), "icone");
  // The comment is the code, a tab, the title and a tab; the code is what an opening without one
  // reads back.
  EXPECT_EQ(GESTFICH::Fichier_Commentaire(Study("SORTIE.CAT")), "DEPARTEMENTS\tListe des Départements\t");
  EXPECT_EQ(GESTFICH::Fichier_Version(Study("SORTIE.CAT")), 1.1f);
  // The members bear the code instead of the working prefix, and no file under such a name may
  // remain in the temporary folder once the container is written.
  for (const std::string& name : TempFiles()) EXPECT_NE(name.rfind("DEPARTEMENTS", 0), 0u) << name;
}

// A table read from the catalogue waits in memory until something needs its file: a rewrite
// that cannot take the file's place leaves the table whole, and packs no copy of it.
TEST_F(StoreWorkingFiles, ATableRewriteThatFailsLeavesTheTableWholeAndPacksNoCopy) {
  // True once a temporary file whose name ends in 000.CNC exists. Used as the fault's condition,
  // it lets the making of the copy go through and fails the first file call after it. The size is
  // tested first because compare throws when its start lies beyond the end.
  const auto copy_made = [&] {
    const std::vector<std::string> names = TempFiles();
    return std::any_of(names.begin(), names.end(), [](const std::string& name) {
      return name.size() > 7 && name.compare(name.size() - 7, 7, "000.CNC") == 0;
    });
  };
  // One operation that rewrites the table, with the condition that picks the call to fail; the
  // text names the case in a failed check.
  struct Case {
    const char* what;
    std::function<bool()> fails_here;
    std::function<void(CLS_Bib_ouverture&)> change;
  };
  // The deletion and the family change must get as far as their copy, so their fault waits for it.
  // The sort fails at its very first file call.
  const std::vector<Case> cases = {
      {"deletion, at the rename of its copy over the table", copy_made,
       [](CLS_Bib_ouverture& store) {
         std::int16_t none = 0;
         EXPECT_FALSE(store.Element_supprime("2;", nullptr, nullptr, "", none));
       }},
      {"sort, at its rewrite", [] { return true; }, [](CLS_Bib_ouverture& store) { store.Fichier_tri(-2); }},
      {"family change, at the rename of its copy", copy_made,
       [](CLS_Bib_ouverture& store) {
         EXPECT_FALSE(store.Chemise_Modifie("Alpes", "EXISTANT", 0, "EXISTANT", "1;", nullptr, nullptr));
       }},
  };
  for (const Case& c : cases) {
    CLS_Bib_ouverture store;
    Open(store, Departements()
                    .Record(1, {std::int16_t{1}, "AIN"})
                    .Record(1, {std::int16_t{2}, "AISNE"})
                    .Record(1, {std::int16_t{3}, "ALLIER"})
                    .Families("\r\n[CHEMISE]\r\nAlpes\r\n\r\n1\r\n[DONNEES]\r\n1;3;\r\n"));
    {
      boxes.ExpectBox(platform::vb::ErrorDescription(platform::vb::kDiskFull));
      // The guard ends with this block, so the reads and the save below run with no fault set.
      const WriteFault fault(c.fails_here);
      c.change(store);
      // Without this check an operation that never reached the chosen call would pass all the
      // others, having met no failure at all.
      EXPECT_TRUE(fault.Happened()) << c.what;
    }
    EXPECT_EQ(Codes(store), "1;2;3;") << c.what;
    std::int32_t n = 0;
    platform::ui::Node* family = nullptr;
    // The next free code is 4, so the three records are still counted; the new element also shows
    // that the store takes writes after the failure, and it is found again in the reopened file.
    EXPECT_EQ(store.Element_nouveau(std::int16_t{0}, nullptr, family, n), Variant(std::int16_t{4})) << c.what;
    ASSERT_TRUE(store.Fichier_base_enregistre(Study("APRES.CAT")));
    // A save packs the files under the store's prefix, so a copy left behind by the failed rewrite
    // would show up here as one more member.
    EXPECT_EQ(Members(Study("APRES.CAT")),
              (std::vector<std::string>{"DEPARTEMENTSCHE.CNC", "DEPARTEMENTSDEF.CNC", "DEPARTEMENTSDON1.CNC",
                                        "DEPARTEMENTSDON2.CNC", "DEPARTEMENTSPAR.CNC"}))
        << c.what;
    std::string saved = Study("APRES.CAT");
    CLS_Bib_ouverture reopened;
    ASSERT_TRUE(reopened.Fichier_base_ouvre(saved, "", false));
    EXPECT_EQ(Codes(reopened), "1;2;3;4;") << c.what;
    std::int16_t position = 0;
    std::string title;
    std::string list;
    reopened.Chemise_suivante(position, title, list, "Alpes", 0);
    // The family list is stored apart from the table and must be unchanged too: elements 1 and 3,
    // as at the opening.
    EXPECT_EQ(list, "1;3;") << c.what;
  }
}

TEST_F(StoreWorkingFiles, OpenSaveReopenIsByteExactAndKeepsAccentedTexts) {
  const auto catalogue = Departements().Record(1, {std::int16_t{9}, "Ariège", std::int16_t{2}, 1200.5, 153287});
  {
    CLS_Bib_ouverture store;
    Open(store, catalogue);
    ASSERT_TRUE(store.Fichier_base_enregistre(Study("UN.CAT")));
  }
  CLS_Bib_ouverture again;
  std::string file = Study("UN.CAT");
  ASSERT_TRUE(again.Fichier_base_ouvre(file, "", false));
  std::int32_t n = 0;
  EXPECT_EQ(again.Element_Charge(2, std::int16_t{9}, n), Variant("Ariège"));
  // The table unpacked from the saved file equals, byte for byte, the one the catalogue was built
  // with.
  EXPECT_EQ(ReadWorking(again, "DON1.CNC"), catalogue.TableBytes(1));
  // Makes sure that the comparison above covers the accent as it is stored: è is the single byte
  // E8 in Windows-1252, while UTF-8 would take two.
  EXPECT_NE(catalogue.TableBytes(1).find("Ari\xE8ge"), std::string::npos);
  ASSERT_TRUE(again.Fichier_base_enregistre(Study("DEUX.CAT")));
  // The two saves come from stores opened on different files, hence with different prefixes; equal
  // bytes show that no prefix gets into the container.
  EXPECT_EQ(folder.Read("ETUDES\\UN.CAT"), folder.Read("ETUDES\\DEUX.CAT"));
}

TEST_F(StoreWorkingFiles, TableMemberSpelledInLowerCaseOpensWithItsRecordsAndTakesWrites) {
  const auto catalogue = Departements().Record(1, {std::int16_t{1}, "AIN"}).Record(1, {std::int16_t{2}, "AISNE"});
  std::string bytes = catalogue.Container();
  // The offset 13 skips the semicolon and the 12 letters of the code. Eight characters replace
  // eight, so everything after the name stays where it was.
  bytes.replace(bytes.find(";DEPARTEMENTSDON1.CNC;") + 13, 8, "don1.cnc");
  folder.Write("ETUDES\\BAS.CAT", bytes);
  CLS_Bib_ouverture store;
  std::string file = Study("BAS.CAT");
  ASSERT_TRUE(store.Fichier_base_ouvre(file, "", false));

  std::int32_t n = 0;
  EXPECT_EQ(store.Element_Charge(2, std::int16_t{2}, n), Variant("AISNE"));
  Variant name = "AUBE";
  ASSERT_TRUE(store.Element_Sauve(std::int16_t{2}, 2, name, nullptr, 0));
  EXPECT_EQ(store.Element_Charge(2, std::int16_t{2}, n), Variant("AUBE"));
  // The working file keeps the member's spelling, so it is read under the lower-case name.
  const std::string table = ReadWorking(store, "don1.cnc");
  // AUBE is shorter than AISNE, yet the length does not change: a record is rewritten in place at
  // its fixed size, and nothing of the old name remains.
  EXPECT_EQ(table.size(), catalogue.TableBytes(1).size());
  EXPECT_NE(table.find("AUBE"), std::string::npos);
  EXPECT_EQ(table.find("AISNE"), std::string::npos);
}

TEST_F(StoreWorkingFiles, ReleaseDeletesWorkingFilesSnapshotsAndLockOnly) {
  // A file without the store's prefix, which the release has to leave alone.
  folder.Write("TMP\\AUTRE.TXT", "x");
  {
    CLS_Bib_ouverture store;
    Open(store, Departements().Record(1, {std::int16_t{1}, "AIN"}));
    store.Fichier_Memo("", nullptr, nullptr);
    // The undo needs the snapshot made just before it, and leaves a .REDO file. The check that
    // follows proves there is such a file to delete.
    ASSERT_TRUE(store.fichier_undo(nullptr, nullptr));
    const std::vector<std::string> during = TempFiles();
    EXPECT_TRUE(std::any_of(during.begin(), during.end(), [](const std::string& name) {
      return name.size() > 5 && name.compare(name.size() - 5, 5, ".REDO") == 0;
    }));
  }
  // Equality with the whole list covers the lock file as well as the working files and snapshots.
  EXPECT_EQ(TempFiles(), std::vector<std::string>{"AUTRE.TXT"});
}

TEST_F(StoreWorkingFiles, SettingTheTableFileNumberToZeroClosesIt) {
  CLS_Bib_ouverture store;
  Open(store, Departements());
  EXPECT_GT(store.num_fichier(), 0);
  store.num_fichier(0);
  EXPECT_EQ(store.num_fichier(), 0);
  // A number set from outside is returned as given, and setting zero clears it like the store's
  // own.
  store.num_fichier(200);
  EXPECT_EQ(store.num_fichier(), 200);
  store.num_fichier(0);
  EXPECT_EQ(store.num_fichier(), 0);
}

TEST_F(StoreWorkingFiles, InitialiseMakesACatalogueWithoutElementsOfTheMaskedTables) {
  Departements().Record(1, {std::int16_t{1}, "AIN"}).Record(2, {std::int16_t{4}, "BOURG"})
      .Families("famille").WriteContainer(Settings("DEPARTEMENTS_STD.CAT"));
  {
    CLS_Bib_ouverture maker;
    // With 2 passed here, table 1 comes out empty and table 2 keeps its record, as the end of the
    // test shows; the argument is therefore not the number of the table to empty.
    ASSERT_TRUE(maker.Fichier_base_Initialise(Settings("DEPARTEMENTS_STD.CAT"), Study("NOUVEAU.CAT"), "Mon titre",
                                              false, 2, "3|4"));
    // The first call leaves the object with a base open, so a second one on the same object is
    // refused whatever its arguments.
    boxes.ExpectBox("Err : Cls_bib_ouverture / Fichier_base_Initialise / CP 01 : Base déjà ouverte");
    EXPECT_FALSE(maker.Fichier_base_Initialise(Settings("DEPARTEMENTS_STD.CAT"), Study("AUTRE.CAT"), "RIEN", true, 0, ""));
  }
  CLS_Bib_ouverture store;
  std::string file = Study("NOUVEAU.CAT");
  ASSERT_TRUE(store.Fichier_base_ouvre(file, "", false));
  EXPECT_EQ(store.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0), "");
  EXPECT_EQ(store.Parametrage_get(15, 0), Variant("Mon titre"));
  EXPECT_EQ(store.Parametrage_get(18, 0), Variant("3|4"));
  // The list "3|4" given to the initialisation is stored as setting 18, and property 3 is hidden
  // in the reopened catalogue.
  EXPECT_FALSE(store.Propriete_visible(3));
  // The standard had a text in its families file; the new catalogue starts with none.
  EXPECT_EQ(ReadTemp(store.Fichier_Nom_temporaire() + "CHE.CNC"), "");
  // With an empty name the table is chosen by its number.
  std::int16_t table = 2;
  ASSERT_TRUE(store.Fichier_Propriete_charge("", table));
  // The first argument is the property listed: 1 gave the codes above, 2 gives the names.
  EXPECT_EQ(store.Element_Liste_Retourne(2, ";", 0, {}, 0, 0, {}, 0), "BOURG;");
}

}  // namespace

// The table read at the opening waits in memory, writes included: whatever reaches the
// working files by their paths finds it whole in its file.
struct TableReach {
  const char* label;
  // One use that must bring the table out of memory and into its file.
  std::function<void(CLS_Bib_ouverture&)> reach;
  const char* name;  // the name of element 2 then, in the store and in the file
};

class WaitingTable : public StoreWorkingFiles, public testing::WithParamInterface<TableReach> {};

TEST_P(WaitingTable, ReachesItsFileWholeAtItsFirstUse) {
  const auto catalogue = Departements().Record(1, {std::int16_t{1}, "AIN"}).Record(1, {std::int16_t{2}, "AISNE"});
  CLS_Bib_ouverture store;
  Open(store, catalogue);
  const fs::path table = folder.host() / "TMP" / "~MAISONADON1.CNC";
  std::int32_t n = 0;
  EXPECT_EQ(store.Element_Charge(2, std::int16_t{2}, n), Variant("AISNE"));
  // Must come before the use under test: it shows that opening and reading wrote no table file, so
  // the file found later is the work of that use.
  EXPECT_FALSE(fs::exists(table));

  GetParam().reach(store);
  const std::string bytes = ReadTemp("~MAISONADON1.CNC");
  // The full length is expected, since a file holding just the changed record would also contain
  // the name looked for.
  EXPECT_EQ(bytes.size(), catalogue.TableBytes(1).size());
  EXPECT_NE(bytes.find(GetParam().name), std::string::npos);
  // The store must go on reading the same value now that the table has its file.
  EXPECT_EQ(store.Element_Charge(2, std::int16_t{2}, n), Variant(GetParam().name));
}

// The names of the working files are only names: asking them writes nothing.
TEST_F(StoreWorkingFiles, ThePrefixAndTheDesignationLeaveAWaitingTableInMemory) {
  CLS_Bib_ouverture store;
  Open(store, Departements().Record(1, {std::int16_t{1}, "AIN"}));
  std::string designation;
  store.Fichier_Designation_interne(designation);
  // The designation is the temporary folder followed by the prefix, with no member name; it points
  // to no single file, so there is nothing to write for it.
  EXPECT_EQ(designation, Temp(store.Fichier_Nom_temporaire()));
  EXPECT_FALSE(fs::exists(folder.host() / "TMP" / "~MAISONADON1.CNC"));
  std::int32_t n = 0;
  EXPECT_EQ(store.Element_Charge(2, std::int16_t{1}, n), Variant("AIN"));
}

// The first case changes a record while the table is still in memory and expects the new name in
// the file; the others change nothing and expect the name as read. The path returned by
// fichier_donnees is ignored, as asking for it is the use being tested.
INSTANTIATE_TEST_SUITE_P(
    Uses, WaitingTable,
    testing::Values(TableReach{"AWriteThenThePath",
                               [](CLS_Bib_ouverture& store) {
                                 Variant name = "AUBE";
                                 ASSERT_TRUE(store.Element_Sauve(std::int16_t{2}, 2, name, nullptr, 0));
                                 store.fichier_donnees();
                               },
                               "AUBE"},
                    TableReach{"ThePath", [](CLS_Bib_ouverture& store) { store.fichier_donnees(); }, "AISNE"},
                    TableReach{"TheFileNumber", [](CLS_Bib_ouverture& store) { EXPECT_GT(store.num_fichier(), 0); }, "AISNE"},
                    TableReach{"AnUndoSnapshot", [](CLS_Bib_ouverture& store) { store.Fichier_Memo("", nullptr, nullptr); },
                               "AISNE"},
                    TableReach{"ASave", [](CLS_Bib_ouverture& store) { ASSERT_TRUE(store.Fichier_base_enregistre("")); },
                               "AISNE"}),
    [](const testing::TestParamInfo<TableReach>& reach) { return std::string(reach.param.label); });
