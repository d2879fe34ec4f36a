// The library object: creation of the edited catalogue's store, its parameters, saving back
// to the storage file, and the file descriptors.

#include "bibliotheque/cls_bibliotheque.h"

#include "catalogue/parametre_catalogue.h"
#include "catalogue/verrou_prefixe.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_lock.h"
#include "platform/files/file_system.h"
#include "platform/vb/dates.h"
#include "platform/vb/locale.h"
#include "test_support/catalogue_builder.h"
#include "test_support/file_age.h"
#include "test_support/scripted_interaction.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace {

using platform::app::Answer;
using platform::vb::Variant;
using test_support::CatalogueBuilder;
namespace fs = std::filesystem;

// One table with a single record: property 1 holds the number 1 and property 2 the text "AIN",
// which the saving tests change to "AINE". The builder is returned unwritten so that a test can
// chain parameters before choosing the file.
CatalogueBuilder Catalogue(const std::string& code) {
  CatalogueBuilder catalogue(code);
  catalogue.Table(1, "T")
      .Property({.number = 1, .type = 1, .width = 2})
      .Property({.number = 2, .type = 8, .width = 10})
      .Record(1, {std::int16_t{1}, "AIN"});
  return catalogue;
}

// Each test gets its own folder tree: TMP for the shared working files, PARAMETR for the standard
// files and E for the catalogues under test. The program identity and the decimal separator are
// global to the process, so the fixture sets them before the test and resets them afterwards.
class LibraryObject : public ::testing::Test {
 protected:
  LibraryObject() : previous_(platform::app::Identity()) {
    for (const char* sub : {"TMP", "PARAMETR", "E"}) fs::create_directories(folder.host() / sub);
    platform::app::ProgramIdentity identity = previous_;
    identity.title = "Gestion des Départements";
    identity.file_name = "DOVRANE";
    // This word enters the names of the working files: "~DEPARTEMENTS", then "DOV", a letter from
    // A to Z, and "BIB.TMP" for the catalogue or "IMP.TMP" for the print layout.
    identity.product_word = "DOV";
    identity.temp_folder = folder.windows("TMP\\");
    identity.settings_folder = folder.windows("PARAMETR\\");
    platform::app::SetIdentity(identity);
    platform::vb::SetDecimalSeparator(',');
  }
  ~LibraryObject() override {
    platform::app::SetIdentity(previous_);
    platform::vb::SetDecimalSeparator(std::nullopt);
  }
  // Parameters 15 and 16, which read back as the title and the kind, are written empty here, so
  // opening this catalogue has to fill them.
  std::string Standard() {
    Catalogue("DEPARTEMENTS").Parameter(15, "").Parameter(16, "").WriteContainer(folder.windows("PARAMETR\\DEPARTEMENTS_STD.CAT"));
    return folder.windows("PARAMETR\\DEPARTEMENTS_STD.CAT");
  }
  bool TempHas(const std::string& name) { return fs::exists(folder.host() / "TMP" / name); }
  // A lock of the shared folder as a live program holds it: the kernel's.
  std::unique_ptr<platform::files::FileLock> Held(const std::string& name) {
    // The caller keeps the returned object for as long as the name must stay taken. A failed take
    // is recorded as a test failure but does not stop the test.
    std::unique_ptr<platform::files::FileLock> lock;
    EXPECT_EQ(platform::files::FileLock::Take(folder.windows("TMP\\" + name), "1\r\n", lock),
              platform::files::FileLock::Outcome::kTaken);
    return lock;
  }
  // A value that is not text gives "?", so the comparison fails with a readable message instead of
  // asking a wrong type for its string.
  std::string Text(CLS_Bib_ouverture& store, std::int16_t number) {
    const Variant value = store.Parametrage_get(number, 0);
    return value.IsString() ? value.StringValue() : "?";
  }

  // Members are destroyed in reverse order: a store still open goes before the scripted boxes and
  // before the folder that holds its files. It also outlives a library local to the test, which is
  // why tests that look at the release reset it themselves.
  test_support::TempFolder folder;
  test_support::ScriptedInteraction boxes;
  std::unique_ptr<CLS_Bib_ouverture> store;

 private:
  platform::app::ProgramIdentity previous_;
};

TEST_F(LibraryObject, StudyCatalogueIsCopiedToItsWorkingCopyAndLabelledWithTheStudy) {
  const std::string file = folder.windows("E\\DEP.CAT");
  Catalogue("DEPARTEMENTS").WriteContainer(file);
  CLS_Bibliotheque library;
  // The type is passed as a variable because creation can write it: given 0, it looks for the type
  // from the catalogue's code. Here 9 goes with the code DEPARTEMENTS.
  std::int32_t type = 9;
  ASSERT_TRUE(library.creation(type, store, file, "E1", ""));
  ASSERT_TRUE(store);
  // The labels checked below are set in the open store; the working copy is still byte for byte
  // the file it came from.
  EXPECT_EQ(folder.Read("TMP\\~DEPARTEMENTSDOVABIB.TMP"), folder.Read("E\\DEP.CAT"));
  EXPECT_EQ(library.Fichier_Etude(1)->chemin_stockage() + library.Fichier_Etude(1)->Nom_Stockage(), file);
  EXPECT_EQ(Text(*store, Parametre_Etude), "E1");
  EXPECT_EQ(Text(*store, Parametre_Genre), "Catalogue de l'étude E1");
  EXPECT_EQ(library.titre(), "E1 : Catalogue de l'étude E1");
  EXPECT_EQ(library.Code_bibli(), "DEPARTEMENTS");
  EXPECT_EQ(Text(*store, Parametre_Titre), "Catalogue des Départements de l'étude E1");
  EXPECT_EQ(Text(*store, Parametre_Nature), "Départements");
}

TEST_F(LibraryObject, EmptyFileOpensTheStandardCatalogueAsTheStorageFile) {
  const std::string standard = Standard();
  // The standard print layout is copied beside the catalogue under the same letter, as the last
  // check shows.
  folder.Write("PARAMETR\\IMP_STD.DAT", "mise en page");
  CLS_Bibliotheque library;
  std::int32_t type = 9;
  ASSERT_TRUE(library.creation(type, store, "", "", ""));
  EXPECT_EQ(library.Fichier_Etude(1)->chemin_stockage() + library.Fichier_Etude(1)->Nom_Stockage(), standard);
  EXPECT_EQ(Text(*store, Parametre_Genre), "Bibliothèque Standard");
  EXPECT_EQ(Text(*store, Parametre_Titre), "Bibliothèque Standard des Départements");
  // With no study the library's title is the program's own, while the catalogue's title parameter
  // is made from its kind.
  EXPECT_EQ(library.titre(), "Gestion des Départements");
  EXPECT_EQ(folder.Read("TMP\\~DEPARTEMENTSDOVAIMP.TMP"), "mise en page");
}

TEST_F(LibraryObject, MissingStorageFileStartsFromACopyOfTheStandardCatalogue) {
  Standard();
  CLS_Bibliotheque library;
  std::int32_t type = 9;
  ASSERT_TRUE(library.creation(type, store, folder.windows("E\\NOUVEAU.CAT"), "", ""));
  std::int32_t n = 0;
  // Property 2 of record 1 can only come from the standard catalogue, as the requested file does
  // not exist.
  EXPECT_EQ(store->Element_Charge(2, std::int16_t{1}, n), Variant("AIN"));
  // Opening leaves the requested place empty. Its folder E does exist; a path whose folder does
  // not is refused in a later test.
  EXPECT_FALSE(fs::exists(folder.host() / "E" / "NOUVEAU.CAT"));
}

TEST_F(LibraryObject, CatalogueOfAnotherCodeIsRefusedButTheCaseOfTheCodeDoesNotMatter) {
  // Parameter 15 is filled because the refusal quotes it as the file's reference.
  Catalogue("STATIONS").Parameter(15, "Stations").WriteContainer(folder.windows("E\\STA.CAT"));
  boxes.ExpectBox("Le fichier ne peut pas être ouvert comme fichier Gestion des Départements...\r"
                  "Ce fichier a pour référence Stations...");
  CLS_Bibliotheque refused;
  std::int32_t type = 9;
  EXPECT_FALSE(refused.creation(type, store, folder.windows("E\\STA.CAT"), "", ""));
  // A refusal leaves the caller's pointer empty.
  EXPECT_FALSE(store);

  Catalogue("departements").Parameter(15, "Liste").WriteContainer(folder.windows("E\\MIN.CAT"));
  CLS_Bibliotheque accepted;
  EXPECT_TRUE(accepted.creation(type, store, folder.windows("E\\MIN.CAT"), "", ""));

  // Without a comment, an older file than the store opens gets the reader's box.
  Catalogue("DEPARTEMENTS").WriteContainer(folder.windows("E\\VIEUX.CAT"), "1,0");
  boxes.ExpectBox("Le numero de version de ce fichier est incompatible.\rSon chargement est annulé.");
  CLS_Bibliotheque old;
  EXPECT_FALSE(old.creation(type, store, folder.windows("E\\VIEUX.CAT"), "", ""));
}

// The default profile accepted "departements" in lower case above; with this profile the
// lower-case "pac" is refused.
TEST_F(LibraryObject, OlderProgramsCompareTheCodeAsItIsWritten) {
  Catalogue("pac").Parameter(15, "Pompes").WriteContainer(folder.windows("E\\PAC.CAT"));
  boxes.ExpectBoxStartingWith("Le fichier ne peut pas être ouvert comme fichier Gestion des pompes a chaleur...");
  CLS_Bibliotheque library(Profil_Bibliotheque_Hexolar());
  std::int32_t type = 16;
  EXPECT_FALSE(library.creation(type, store, folder.windows("E\\PAC.CAT"), "", ""));
}

TEST_F(LibraryObject, TypeIsFoundFromTheCommentOnlyForCodesTheObjectKnows) {
  Catalogue("RADIATEURS").Parameter(15, "R").WriteContainer(folder.windows("E\\RAD.CAT"));
  boxes.ExpectBox("Le code de Bibliothèque Standard demandée est incorrecte !");
  CLS_Bibliotheque library;
  // 0 asks the object to find the type by itself. RADIATEURS is refused with a box, while SITES is
  // found and written back as 8.
  std::int32_t type = 0;
  EXPECT_FALSE(library.creation(type, store, folder.windows("E\\RAD.CAT"), "", ""));

  Catalogue("SITES").Parameter(15, "S").WriteContainer(folder.windows("E\\SITES.CAT"));
  CLS_Bibliotheque sites;
  ASSERT_TRUE(sites.creation(type, store, folder.windows("E\\SITES.CAT"), "", ""));
  EXPECT_EQ(type, 8);

  boxes.ExpectBox("Err : CLS_bibliotheque / Creation / CP01");
  CLS_Bibliotheque untitled;
  // The same file that opened with type 0 is refused when the caller asks for type 3.
  type = 3;
  EXPECT_FALSE(untitled.creation(type, store, folder.windows("E\\SITES.CAT"), "", ""));
}

// What programs killed the day before yesterday left: locks nobody holds with their
// prefixes' files, and the hidden files of their unfinished writes, in the shared folder and
// beside the catalogue. A live program's files stay, even under a name that an ended prefix
// begins.
TEST_F(LibraryObject, CreationReclaimsWhatEndedProgramsLeftAndTakesTheFirstLetter) {
  // A process number far above those the system gives out, so no running program owns it. The file
  // names below carry the same number, where the live save carries this process's own.
  const std::string ended = "2147483646\r\n";
  // Three prefixes are mixed in: the catalogue's letter A and its store's files, ~MAISON, which
  // has ended, and ~MAISONA, which is live although its name starts with the ended one. ~ENDEDA
  // shows what becomes of a safety copy when its lock goes.
  const std::vector<std::pair<std::string, std::string>> left = {
      {"~DEPARTEMENTSDOVA.LKB", ended},         {"~DEPARTEMENTSDOVABIB.TMP", "old"},
      {"~DEPARTEMENTSDOVAIMP.TMP", "old"},      {"~~DEPARTEMENTSDOVABIBA.LCK", ended},
      {"~~DEPARTEMENTSDOVABIBADEF.CNC", "old"}, {"~~DEPARTEMENTSDOVABIBADON1.CNC.UNDO", "old"},
      {".~DEPARTEMENTSDOVABIB.TMP.2147483646.3.tmp", "half"},
      {"~MAISON.LCK", ended},                   {"~MAISONDEF.CNC", "old"},
      {"~MAISONADEF.CNC", "live"},
      {"~MAISONA.BAK", "safety copy"},          {"~ENDEDA.LCK", ended},
      {"~ENDEDA.BAK", "safety copy"}};
  for (const auto& [name, bytes] : left) {
    folder.Write("TMP\\" + name, bytes);
    // Two days is old enough to be reclaimed; the next test shows that files aged zero or one day
    // are kept.
    test_support::DateDaysBefore(folder.host() / "TMP" / name, 2);
  }
  // Taken after the loop, so this lock is really held and its file is not dated back like the
  // others.
  const auto live = Held("~MAISONA.LCK");
  const std::string file = folder.windows("E\\DEP.CAT");
  Catalogue("DEPARTEMENTS").WriteContainer(file);
  folder.Write("E\\.DEP.CAT.2147483646.1.tmp", "half");
  // The process number in this name is that of the running test, so the half-written file counts
  // as a live program's and must survive.
  folder.Write("E\\.DEP.CAT." + std::to_string(getpid()) + ".999.tmp", "a live save");

  CLS_Bibliotheque library;
  std::int32_t type = 9;
  ASSERT_TRUE(library.creation(type, store, file, "", ""));
  // Letter A is free again once its old lock and files are reclaimed.
  EXPECT_EQ(library.Fichier_Etude(1)->Nom_Travail(), "~DEPARTEMENTSDOVABIB.TMP");
  EXPECT_EQ(folder.Read("TMP\\~DEPARTEMENTSDOVABIB.TMP"), folder.Read("E\\DEP.CAT"));
  for (const char* gone : {"~DEPARTEMENTSDOVAIMP.TMP", "~~DEPARTEMENTSDOVABIBADON1.CNC.UNDO",
                           ".~DEPARTEMENTSDOVABIB.TMP.2147483646.3.tmp", "~MAISON.LCK", "~MAISONDEF.CNC", "~ENDEDA.LCK"}) {
    EXPECT_FALSE(TempHas(gone)) << gone;
  }
  // The new session writes a file under this same name, so the test looks for changed contents and
  // not for its absence.
  EXPECT_NE(folder.Read("TMP\\~~DEPARTEMENTSDOVABIBADEF.CNC"), "old");
  EXPECT_EQ(folder.Read("TMP\\~MAISONADEF.CNC"), "live");
  EXPECT_EQ(folder.Read("TMP\\~MAISONA.BAK"), "safety copy");
  // The safety copy stays even though the lock of its prefix has been removed.
  EXPECT_EQ(folder.Read("TMP\\~ENDEDA.BAK"), "safety copy");
  EXPECT_FALSE(fs::exists(folder.host() / "E" / ".DEP.CAT.2147483646.1.tmp"));
  EXPECT_EQ(folder.Read("E\\.DEP.CAT." + std::to_string(getpid()) + ".999.tmp"), "a live save");
}

// A session that ended without its close (killed, or its machine stopped) leaves its
// working copies, its store's working files that hold its edits, and its locks, which nobody
// holds. Dated today or yesterday, all stay where they are, for the edits to be found; the
// new session takes the next letter.
TEST_F(LibraryObject, CreationKeepsWhatASessionOfTodayOrYesterdayLeftAndTakesTheNextLetter) {
  // Both ages that must be kept run through the same steps; the trace names the age if one of them
  // fails.
  for (const int days : {0, 1}) {
    SCOPED_TRACE(days);
    const std::vector<std::string> left = {"~DEPARTEMENTSDOVA.LKB", "~DEPARTEMENTSDOVABIB.TMP",
                                           "~DEPARTEMENTSDOVAIMP.TMP", "~~DEPARTEMENTSDOVABIBA.LCK",
                                           "~~DEPARTEMENTSDOVABIBADON1.CNC", "~~DEPARTEMENTSDOVABIBADEF.CNC"};
    for (const std::string& name : left) {
      // The contents repeat the file's name, so an overwritten or exchanged file shows up in the
      // comparison below.
      folder.Write("TMP\\" + name, "edits of " + name);
      test_support::DateDaysBefore(folder.host() / "TMP" / name, days);
    }
    Standard();
    {
      CLS_Bibliotheque library;
      std::int32_t type = 9;
      ASSERT_TRUE(library.creation(type, store, "", "", ""));
      // The files left under A make the new session work under B.
      EXPECT_EQ(library.Fichier_Etude(1)->Nom_Travail(), "~DEPARTEMENTSDOVBBIB.TMP");
      // The store closes before the library leaves the block and deletes its own working copies.
      store.reset();
    }
    for (const std::string& name : left) {
      // Only the files that hold data are compared; the lock files' contents are left unchecked.
      if (!name.ends_with(".LKB") && !name.ends_with(".LCK")) EXPECT_EQ(folder.Read("TMP\\" + name), "edits of " + name);
    }
    // The folder is emptied so that the second round meets only its own files and finds B free
    // again.
    for (const auto& entry : fs::directory_iterator(folder.host() / "TMP")) fs::remove(entry.path());
  }
}

struct TakenLetters {
  // Becomes the end of the test's name, through the function given to the instantiation.
  const char* label;
  int live;          // letters held by live programs, from A on; the others keep the files of today's ended sessions
  std::string text;  // after "Ouverture impossible : les 26 noms de fichiers de travail du catalogue "
};

class NoFreeLetter : public LibraryObject, public testing::WithParamInterface<TakenLetters> {};

TEST_P(NoFreeLetter, IsToldInABoxThatSaysWhatTakesThem) {
  std::vector<std::unique_ptr<platform::files::FileLock>> live;
  // With 20 live letters, A to T are held by locks and U to Z have only a catalogue copy without a
  // lock. Those copies are written now, so they are dated today and still keep their letters.
  for (int k = 0; k < 26; ++k) {
    const std::string prefix = std::string("~DEPARTEMENTSDOV") + static_cast<char>('A' + k);
    if (k < GetParam().live) {
      live.push_back(Held(prefix + ".LKB"));
    } else {
      folder.Write("TMP\\" + prefix + "BIB.TMP", "a session's copy");
    }
  }
  Standard();
  std::string text = GetParam().text;
  // The folder's path is known only when the test runs, so the parameters carry a marker that is
  // replaced here.
  for (std::size_t at; (at = text.find("<TMP>")) != std::string::npos;) text.replace(at, 5, folder.windows("TMP\\"));
  boxes.ExpectBox("Ouverture impossible : les 26 noms de fichiers de travail du catalogue " + text);
  CLS_Bibliotheque library;
  std::int32_t type = 9;
  EXPECT_FALSE(library.creation(type, store, "", "", ""));
  // With the 26 letters taken, nothing is opened.
  EXPECT_FALSE(store);
}

// The first case has one cause and the box advises closing a program; the second has two, and its
// counts 20 and 6 add up to the 26 letters.
INSTANTIATE_TEST_SUITE_P(
    Causes, NoFreeLetter,
    testing::Values(TakenLetters{"AllLive", 26,
                                 "sont utilisés par d'autres programmes en cours dans le répertoire temporaire "
                                 "'<TMP>'...\rFermez l'un de ces programmes puis relancez celui-ci."},
                    TakenLetters{"LiveAndLeftOvers", 20,
                                 "sont pris dans le répertoire temporaire '<TMP>' :\r- 20 par d'autres programmes "
                                 "en cours ;\r- 6 par les fichiers de sessions qui se sont terminées sans leur "
                                 "fermeture, gardés jusqu'au surlendemain de leur dernière modification."}),
    [](const testing::TestParamInfo<TakenLetters>& taken) { return taken.param.label; });

// The last editor to close would otherwise write over the other's changes.
TEST_F(LibraryObject, ACatalogueOpenInALiveEditorIsRefusedAndAnEndedEditorsLockTakenOver) {
  const std::string file = folder.windows("E\\DEP.CAT");
  Catalogue("DEPARTEMENTS").WriteContainer(file);
  {
    CLS_Bibliotheque first;
    std::int32_t type = 9;
    ASSERT_TRUE(first.creation(type, store, file, "", ""));
    std::unique_ptr<CLS_Bib_ouverture> second_store;
    // The second form is the same path in lower case: it must be recognised as the same file, and
    // the box quotes the path as it was asked for.
    for (const std::string& form : {file, folder.windows("e\\dep.cat")}) {
      boxes.ExpectBox("Le catalogue '" + form +
                      "' est déjà ouvert pour modification dans un autre programme...\rSon ouverture est impossible.");
      CLS_Bibliotheque second;
      EXPECT_FALSE(second.creation(type, second_store, form, "", ""));
      EXPECT_FALSE(second_store);
      // The refusal comes before a working copy is made: the second object would have used letter
      // B.
      EXPECT_FALSE(TempHas("~DEPARTEMENTSDOVBBIB.TMP"));
    }
    store.reset();
  }
  // The lock file is there with the number of an ended process, but nobody holds it, so the next
  // opening succeeds. Its name is derived from the catalogue's path.
  folder.Write("TMP\\" + Verrou_Prefixe::Prefixe_Du_Fichier(file) + ".LKC", "2147483646\r\n");
  CLS_Bibliotheque again;
  std::int32_t type = 9;
  EXPECT_TRUE(again.creation(type, store, file, "", ""));
}

// Opened directly, a file that is no catalogue gets the reader's box, as the import does,
// and nothing of it is copied into the shared folder.
TEST_F(LibraryObject, AFileThatIsNoCatalogueIsRefusedBeforeAnythingIsCopied) {
  // Plain bytes with no catalogue structure, in a file whose extension alone looks right.
  folder.Write("E\\NOTES.CAT", std::string(100000, 'x'));
  {
    boxes.ExpectBox("Le numero de version de ce fichier est incompatible.\rSon chargement est annulé.");
    CLS_Bibliotheque library;
    std::int32_t type = 9;
    EXPECT_FALSE(library.creation(type, store, folder.windows("E\\NOTES.CAT"), "", ""));
    EXPECT_FALSE(TempHas("~DEPARTEMENTSDOVABIB.TMP"));
  }
  // Checked once the library is gone: neither a copy nor a lock remains.
  EXPECT_TRUE(fs::is_empty(folder.host() / "TMP"));
}

TEST_F(LibraryObject, AReadOnlyCatalogueIsNotReplacedAndTheSaveSaysSo) {
  const std::string file = folder.windows("E\\DEP.CAT");
  Catalogue("DEPARTEMENTS").WriteContainer(file);
  const std::string before = folder.Read("E\\DEP.CAT");
  CLS_Bibliotheque library;
  std::int32_t type = 9;
  ASSERT_TRUE(library.creation(type, store, file, "", ""));
  Variant name = "AINE";
  std::int32_t n = 0;
  // The record is changed and written to the working copy first, so that a save wrongly allowed
  // would alter the storage file and fail the last check.
  ASSERT_TRUE(store->Element_Sauve(std::int16_t{1}, 2, name, nullptr, n));
  ASSERT_TRUE(store->Fichier_base_enregistre(""));
  // Write permission goes only after the opening, so the refusal tested is the save's and not the
  // opening's.
  fs::permissions(folder.host() / "E" / "DEP.CAT", fs::perms::owner_read | fs::perms::group_read);
  boxes.ExpectBox("L'enregistrement du fichier 'Gestion des Départements' n'a pas pu s'effectuer à l'emplacement "
                  "...\rLe fichier '" + file + "' est protégé en écriture : il n'a pas été remplacé.");
  EXPECT_FALSE(library.Enregistrer(true, ""));
  fs::permissions(folder.host() / "E" / "DEP.CAT", fs::perms::owner_all);
  EXPECT_EQ(folder.Read("E\\DEP.CAT"), before);
}

TEST_F(LibraryObject, WorkingLetterHeldByAnotherLiveObjectIsNotTakenEvenWithoutItsCopies) {
  // Another program took the letter A and has not made its working copies yet.
  const auto live = Held("~DEPARTEMENTSDOVA.LKB");
  Standard();
  {
    CLS_Bibliotheque library;
    std::int32_t type = 9;
    ASSERT_TRUE(library.creation(type, store, "", "", ""));
    // The lock alone takes the letter A: no file of that letter besides it exists.
    EXPECT_EQ(library.Fichier_Etude(1)->Nom_Travail(), "~DEPARTEMENTSDOVBBIB.TMP");
    // The library holds its own letter's lock file while it lives, and the check after the block
    // shows that it is removed with it.
    EXPECT_TRUE(std::filesystem::exists(folder.host() / "TMP" / "~DEPARTEMENTSDOVB.LKB"));
    store.reset();
  }
  EXPECT_FALSE(std::filesystem::exists(folder.host() / "TMP" / "~DEPARTEMENTSDOVB.LKB"));
}

TEST_F(LibraryObject, LibraryWithoutLabelsNamesItsCatalogueAfterItself) {
  Catalogue("STATIONS").WriteContainer(folder.windows("E\\STA.CAT"));
  CLS_Bibliotheque library;
  std::int32_t type = 14;
  ASSERT_TRUE(library.creation(type, store, folder.windows("E\\STA.CAT"), "", ""));
  // No parameter 15 or 16 is written and no study is given. For type 14 the title is then the
  // library's own name, and the kind is the catalogue's code.
  EXPECT_EQ(Text(*store, Parametre_Titre), "Gestion des Stations");
  EXPECT_EQ(Text(*store, Parametre_Nature), "STATIONS");
}

TEST_F(LibraryObject, FilledTitleAndKindAreKept) {
  Catalogue("DEPARTEMENTS").Parameter(15, "Mon titre").Parameter(16, "Mes départements").WriteContainer(folder.windows("E\\D.CAT"));
  CLS_Bibliotheque library;
  std::int32_t type = 9;
  // A study is named on purpose: the first test shows that it shapes an unset title, and here the
  // filled one must win.
  ASSERT_TRUE(library.creation(type, store, folder.windows("E\\D.CAT"), "E2", ""));
  EXPECT_EQ(Text(*store, Parametre_Titre), "Mon titre");
  EXPECT_EQ(Text(*store, Parametre_Nature), "Mes départements");
}

TEST_F(LibraryObject, MissingFolderIsReported) {
  boxes.ExpectBox("L'emplacement du catalogue demandé n'existe pas...\rSon ouverture est impossible.");
  CLS_Bibliotheque library;
  std::int32_t type = 9;
  EXPECT_FALSE(library.creation(type, store, folder.windows("NULLE_PART\\D.CAT"), "", ""));
  // The box carries the program's title from the identity set by the fixture.
  EXPECT_EQ(boxes.Shown()[0].title, "Gestion des Départements");
}

TEST_F(LibraryObject, SaveCopiesTheWorkingCopyToTheStorageFileOrToAnExistingFolder) {
  const std::string file = folder.windows("E\\DEP.CAT");
  Catalogue("DEPARTEMENTS").WriteContainer(file);
  CLS_Bibliotheque library;
  std::int32_t type = 9;
  ASSERT_TRUE(library.creation(type, store, file, "", ""));
  std::int32_t n = 0;
  Variant name = "AINE";
  ASSERT_TRUE(store->Element_Sauve(std::int16_t{1}, 2, name, nullptr, n));
  ASSERT_TRUE(store->Fichier_base_enregistre(""));
  // Read after the store has written its changes, so these bytes contain "AINE" and are what both
  // saves must deliver.
  const std::string saved = folder.Read("TMP\\~DEPARTEMENTSDOVABIB.TMP");

  // The folder does not exist, yet the save succeeds: it goes to the storage file.
  EXPECT_TRUE(library.Enregistrer(true, folder.windows("ABSENT\\")));
  EXPECT_EQ(folder.Read("E\\DEP.CAT"), saved);
  fs::create_directories(folder.host() / "COPIE");
  // An existing folder receives the copy under the catalogue's own name, and its path needs no
  // final backslash.
  EXPECT_TRUE(library.Enregistrer(true, folder.windows("COPIE")));
  EXPECT_EQ(folder.Read("COPIE\\DEP.CAT"), saved);
}

TEST_F(LibraryObject, SaveWithoutWorkingCopyFailsWithItsBoxAndLeavesTheCatalogue) {
  const std::string file = folder.windows("E\\DEP.CAT");
  Catalogue("DEPARTEMENTS").WriteContainer(file);
  const std::string before = folder.Read("E\\DEP.CAT");
  CLS_Bibliotheque library;
  std::int32_t type = 9;
  ASSERT_TRUE(library.creation(type, store, file, "", ""));
  // The copy is removed behind the library's back, so the save finds nothing to copy from.
  fs::remove(folder.host() / "TMP" / "~DEPARTEMENTSDOVABIB.TMP");
  boxes.ExpectBox("L'enregistrement du fichier 'Gestion des Départements' n'a pas pu s'effectuer à l'emplacement ...",
                  Answer::OK);
  EXPECT_FALSE(library.Enregistrer(true, ""));
  EXPECT_EQ(boxes.Shown()[0].title, "Gestion des Départements : Enregistrement");
  // A failed save must not empty or cut short the storage file.
  EXPECT_EQ(folder.Read("E\\DEP.CAT"), before);
}

TEST_F(LibraryObject, ReleaseDeletesTheWorkingCopies) {
  Standard();
  folder.Write("PARAMETR\\IMP_STD.DAT", "x");
  {
    CLS_Bibliotheque library;
    std::int32_t type = 9;
    ASSERT_TRUE(library.creation(type, store, "", "", ""));
    // Closing the store is not enough to remove the copies; they stay until the library itself is
    // destroyed at the end of the block.
    store.reset();
    EXPECT_TRUE(TempHas("~DEPARTEMENTSDOVABIB.TMP"));
    EXPECT_TRUE(TempHas("~DEPARTEMENTSDOVAIMP.TMP"));
  }
  EXPECT_FALSE(TempHas("~DEPARTEMENTSDOVABIB.TMP"));
  EXPECT_FALSE(TempHas("~DEPARTEMENTSDOVAIMP.TMP"));
}

TEST_F(LibraryObject, ProtectedElementsAreTheCodesOfTheProtectionFile) {
  const std::string file = folder.windows("E\\DEP.CAT");
  Catalogue("DEPARTEMENTS").WriteContainer(file);
  // Codes are separated by commas or line ends, and the space before 7 must not prevent its match.
  folder.Write("E\\PROTEGE.TXT", "12,61\r\n 7\r\n");
  std::int32_t type = 9;
  {
    CLS_Bibliotheque library;
    // Before creation has read a protection file, no code is protected.
    EXPECT_FALSE(library.Element_Proteger(std::int16_t{61}));
    ASSERT_TRUE(library.creation(type, store, file, "", "PROTEGE.TXT"));
    EXPECT_TRUE(library.Element_Proteger(std::int16_t{61}));
    // A code given as text matches as well as one given as a number.
    EXPECT_TRUE(library.Element_Proteger("7"));
    EXPECT_FALSE(library.Element_Proteger(std::int16_t{5}));
    // Store and library both end here, because the same catalogue is opened again below and would
    // be refused while still open.
    store.reset();
  }

  boxes.ExpectBox("Err : Cls_Bibliotheque / Ouvrir / CP01");
  CLS_Bibliotheque without;
  std::unique_ptr<CLS_Bib_ouverture> other;
  // A protection file that cannot be found is told in a box, but the catalogue opens all the same,
  // with 61 no longer protected.
  ASSERT_TRUE(without.creation(type, other, file, "", "ABSENT.TXT"));
  EXPECT_FALSE(without.Element_Proteger(std::int16_t{61}));
}

TEST_F(LibraryObject, NewDescriptorPointsAtTheProgramFoldersAndTakesTheStandardFilesDate) {
  CLS_Fichier descriptor;
  EXPECT_EQ(descriptor.chemin_stockage(), folder.windows("TMP\\"));
  EXPECT_EQ(descriptor.Chemin_Travail(), folder.windows("TMP\\"));
  EXPECT_EQ(descriptor.Chemin_Standard(), folder.windows("PARAMETR\\"));
  EXPECT_EQ(descriptor.Type_Donnees(), 2);
  EXPECT_FALSE(descriptor.Enregistrable());
  EXPECT_EQ(descriptor.Date_Modification(), platform::vb::DateSerial(1971, 4, 16));
  // Naming a standard file that does not exist keeps the descriptor's starting date.
  descriptor.Nom_Standard("ABSENT.CAT");
  EXPECT_EQ(descriptor.Date_Modification(), platform::vb::DateSerial(1971, 4, 16));
  folder.Write("PARAMETR\\IMP_STD.DAT", "x");
  // The date is taken when the name is set, so the file has to be written first.
  descriptor.Nom_Standard("IMP_STD.DAT");
  EXPECT_EQ(descriptor.Date_Modification(), platform::files::FileDateTime(folder.windows("PARAMETR\\IMP_STD.DAT")));
}

}  // namespace
