// The temporary folder is shared by every store of every program: what one store opens,
// saves or releases never reaches the files of another live one.

#include "store_fixture.h"

#include "catalogue/verrou_prefixe.h"
#include "framework/gestfich_conteneur.h"
#include "test_zip/zip_builder.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <tuple>

namespace {

using platform::app::Answer;
namespace fs = std::filesystem;

constexpr char kRefused[] = "Le numero de version de ce fichier est incompatible.\rSon chargement est annulé.";

std::string NameRefused(const std::string& name) {
  return "Le nom du fichier '" + name + "' contenu dans ce fichier est incorrect.\rSon chargement est annulé.";
}

void Age(const fs::path& path, int days) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(24 * days));
}

class SharedFolder : public StoreTest {
 protected:
  // The working files of a live store, aged so that only its lock keeps them.
  void AgeFilesOf(const std::string& prefix, int days) {
    for (const std::string& name : TempFiles()) {
      if (name.rfind(prefix, 0) == 0 && name.find(".LCK") == std::string::npos) Age(folder.host() / "TMP" / name, days);
    }
  }
};

struct UnsafeCode {
  const char* label;
  const char* code;
};

class UnsafeLibraryCode : public SharedFolder, public testing::WithParamInterface<UnsafeCode> {};

TEST_P(UnsafeLibraryCode, IsRefusedWithTheReaderBoxAndTouchesNoOtherStore) {
  CLS_Bib_ouverture other;
  Open(other, Departements(), "AUTRE.CAT");
  const std::vector<std::string> before = TempFiles();

  test_support::CatalogueBuilder hostile = Departements();
  std::string container = hostile.Container();
  const std::size_t comment = container.rfind("DEPARTEMENTS\t");
  container.replace(comment, 12, GetParam().code);
  folder.Write("ETUDES\\HOSTILE.CAT", container);

  boxes.ExpectBox(kRefused);
  CLS_Bib_ouverture store;
  std::string path = Study("HOSTILE.CAT");
  EXPECT_FALSE(store.Fichier_base_ouvre(path, "", false));
  EXPECT_EQ(TempFiles(), before);
  EXPECT_TRUE(other.Fichier_base_enregistre(Study("AUTRE.CAT")));
}

TEST_P(UnsafeLibraryCode, IsRefusedByTheCreationBeforeAnythingIsDeleted) {
  CLS_Bib_ouverture other;
  Open(other, Departements(), "AUTRE.CAT");
  folder.Write("PARAMETR\\DEPARTEMENTS_DEF.DAT", Departements().Definition());
  folder.Write("ETUDES\\VIERGE.CAT", "old");
  const std::vector<std::string> before = TempFiles();

  boxes.ExpectBox(kRefused);
  CLS_Bib_ouverture maker;
  EXPECT_FALSE(maker.Fichier_base_Creer(Study("VIERGE.CAT"), GetParam().code, Settings("DEPARTEMENTS_DEF.DAT")));
  EXPECT_EQ(TempFiles(), before);
  EXPECT_EQ(folder.Read("ETUDES\\VIERGE.CAT"), "old");
  EXPECT_TRUE(other.Fichier_base_enregistre(Study("AUTRE.CAT")));
}

INSTANTIATE_TEST_SUITE_P(Codes, UnsafeLibraryCode,
                         testing::Values(UnsafeCode{"Star", "*"}, UnsafeCode{"Question", "DEP?"},
                                         UnsafeCode{"Bracket", "[D]"}, UnsafeCode{"Hash", "#"},
                                         UnsafeCode{"Backslash", "A\\B"}, UnsafeCode{"Slash", "A/B"},
                                         UnsafeCode{"Colon", "C:"}, UnsafeCode{"Control", "A\x01"}),
                         [](const testing::TestParamInfo<UnsafeCode>& row) { return std::string(row.param.label); });

// An empty code would name every ".CNC" file of the folder.
TEST_F(SharedFolder, CreationWithoutACodeIsRefusedAndTouchesNoOtherStore) {
  CLS_Bib_ouverture other;
  Open(other, Departements(), "AUTRE.CAT");
  const std::vector<std::string> before = TempFiles();
  boxes.ExpectBox(kRefused);
  CLS_Bib_ouverture maker;
  EXPECT_FALSE(maker.Fichier_base_Creer(Study("VIERGE.CAT"), "", Settings("DEPARTEMENTS_DEF.DAT")));
  EXPECT_EQ(TempFiles(), before);
}

// The definition gone tells that the working files were taken from the folder.
TEST_F(SharedFolder, SavingWithoutTheDefinitionFileFailsWithTheBoxOfTheLostWorkingFiles) {
  CLS_Bib_ouverture store;
  const std::string path = Open(store, Departements());
  const std::string saved = folder.Read("ETUDES\\MAISON.CAT");
  fs::remove(folder.host() / "TMP" / (store.Fichier_Nom_temporaire() + "DEF.CNC"));
  boxes.ExpectBoxStartingWith("Les fichiers de travail du catalogue ");
  EXPECT_FALSE(store.Fichier_base_enregistre(""));
  EXPECT_EQ(folder.Read("ETUDES\\MAISON.CAT"), saved);
}

struct NestedNames {
  const char* label;
  const char* first;   // opened first
  const char* second;  // its name's prefix begins, or extends, the first one's
};

class NestedPrefixes : public SharedFolder, public testing::WithParamInterface<NestedNames> {};

// "~ESSAIA" + "*.CNC" also matches the files of "~ESSAIANCIENA": each store knows its own
// files by name, so both open, save and go without touching the other's.
TEST_P(NestedPrefixes, LiveSideBySideEachWithItsOwnFiles) {
  CLS_Bib_ouverture first;
  Open(first, Departements().Record(1, {std::int16_t{1}, "AIN"}), GetParam().first);
  first.fichier_donnees();  // its table, read into memory, reaches its file
  const std::vector<std::string> alone = TempFiles();
  {
    CLS_Bib_ouverture second;
    Open(second, Departements().Record(1, {std::int16_t{2}, "AISNE"}), GetParam().second);
    ASSERT_TRUE(first.Fichier_base_enregistre(Study("UN.CAT")));
    ASSERT_TRUE(second.Fichier_base_enregistre(Study("DEUX.CAT")));
    first.Fichier_Memo("", nullptr, nullptr);
  }
  // The first store's files and a snapshot of each of its own, nothing of the second's.
  std::vector<std::string> expected = alone;
  for (const std::string& name : alone) {
    if (name.ends_with(".CNC")) expected.push_back(name + ".UNDO");
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(TempFiles(), expected);
  std::int32_t n = 0;
  EXPECT_EQ(first.Element_Charge(2, std::int16_t{1}, n), platform::vb::Variant("AIN"));

  for (const auto& [file, code, name] : {std::tuple{"UN.CAT", 1, "AIN"}, std::tuple{"DEUX.CAT", 2, "AISNE"}}) {
    SCOPED_TRACE(file);
    CLS_Bib_ouverture saved;
    std::string path = Study(file);
    ASSERT_TRUE(saved.Fichier_base_ouvre(path, "", false));
    EXPECT_EQ(saved.Element_Charge(2, static_cast<std::int16_t>(code), n), platform::vb::Variant(name));
  }
}

INSTANTIATE_TEST_SUITE_P(Names, NestedPrefixes,
                         testing::Values(NestedNames{"LongerAfterShorter", "ESSAI.CAT", "ESSAIANCIEN.CAT"},
                                         NestedNames{"ShorterAfterLonger", "ESSAIANCIEN.CAT", "ESSAI.CAT"},
                                         NestedNames{"LetterOfTheShorter", "MAISON.CAT", "MAISONA.CAT"},
                                         NestedNames{"LetterOfTheLonger", "MAISONA.CAT", "MAISON.CAT"}),
                         [](const testing::TestParamInfo<NestedNames>& names) { return names.param.label; });

// Staging the members under the code's names would put them where another program's
// opening of that code deletes them, as leftovers.
TEST_F(SharedFolder, SavingWritesAndDeletesNoFileNamedAfterTheCode) {
  CLS_Bib_ouverture store;
  Open(store, Departements().Record(1, {std::int16_t{1}, "AIN"}));
  folder.Write("TMP\\DEPARTEMENTSDEF.CNC", "an opening under way");
  folder.Write("TMP\\DEPARTEMENTSDON1.CNC", "an opening under way");
  ASSERT_TRUE(store.Fichier_base_enregistre(""));
  EXPECT_EQ(ReadTemp("DEPARTEMENTSDEF.CNC"), "an opening under way");
  EXPECT_EQ(ReadTemp("DEPARTEMENTSDON1.CNC"), "an opening under way");
}

TEST_F(SharedFolder, ALockIsCreatedExclusivelyAndTakenOverOnlyFromAnEndedProcess) {
  const std::string tmp = Temp();
  auto first = Verrou_Prefixe::Prendre(tmp, "~MAISONA");
  ASSERT_TRUE(first);
  EXPECT_FALSE(Verrou_Prefixe::Prendre(tmp, "~MAISONA"));
  first.reset();
  EXPECT_TRUE(TempFiles().empty());

  folder.Write("TMP\\~MAISONA.LCK", "2147483646\r\n");
  EXPECT_TRUE(Verrou_Prefixe::Prendre(tmp, "~MAISONA"));
}

TEST_F(SharedFolder, AMemberNamedLikeAnotherStoresWorkingFileRefusesTheContainer) {
  CLS_Bib_ouverture other;
  Open(other, Departements(), "OTHER.CAT");
  ASSERT_EQ(other.Fichier_Nom_temporaire(), "~OTHERA");
  const std::string definition = ReadTemp("~OTHERADEF.CNC");

  // Members named with the code "~OTHERA": "~OTHERADEF.CNC", "~OTHERADON1.CNC"...
  test_support::CatalogueBuilder hostile("~OTHERA");
  hostile.Table(1, "T").Property({.number = 1, .type = 1, .width = 2, .designation = "Code"});
  hostile.WriteContainer(Study("HOSTILE.CAT"));
  boxes.ExpectBoxStartingWith("Le nom du fichier '~OTHERA");
  boxes.ExpectBoxStartingWith("La lecture de la bibliothèque est impossible");
  CLS_Bib_ouverture store;
  std::string path = Study("HOSTILE.CAT");
  EXPECT_FALSE(store.Fichier_base_ouvre(path, "", false));
  EXPECT_EQ(ReadTemp("~OTHERADEF.CNC"), definition);
}

// A member whose name no file of the suite can bear ("*", "?") would make a working file
// whose name matches others' and that no save can write again: every program refuses it at
// opening, and TMP keeps nothing of it.
TEST_F(SharedFolder, AMemberNamedWithAWildcardIsRefusedAtOpeningInEveryProgram) {
  struct Case {
    const char* label;
    Dialecte_Catalogue dialect;
    const char* suffix;
  };
  for (const Case& c : {Case{"Dovrane", Dialecte_Dovrane(), "DON?.CNC"}, Case{"Hexolar", Dialecte_Hexolar(), "*.CNC"},
                        Case{"Mistrel", Dialecte_Mistrel(), "DON*.CNC"}}) {
    SCOPED_TRACE(c.label);
    test_support::CatalogueBuilder hostile = Departements();
    hostile.Member(c.suffix, "ni table ni fichier");
    hostile.WriteContainer(Study("HOSTILE.CAT"));
    boxes.ExpectBox(NameRefused(std::string("DEPARTEMENTS") + c.suffix));
    boxes.ExpectBoxStartingWith("La lecture de la bibliothèque est impossible");
    {
      CLS_Bib_ouverture store(c.dialect);
      std::string path = Study("HOSTILE.CAT");
      EXPECT_FALSE(store.Fichier_base_ouvre(path, "", false));
    }
    boxes.VerifyAndClear();
    EXPECT_TRUE(TempFiles().empty());
  }
}

// The archive of a version 3.0 catalogue gives the store the working files it reads, and no
// other of its files: thousands of them neither land in TMP nor are packed again by a save.
TEST_F(SharedFolder, AnArchiveGivesOnlyTheWorkingFilesTheStoreReads) {
  std::vector<test_zip::ZipEntry> entries = {{"DEPARTEMENTSICO2.CNC", "icône"}, {"DEPARTEMENTSCARTE1BMP.CNC", "image"}};
  for (int k = 0; k < 2000; ++k) entries.push_back({"DEPARTEMENTSNOTE" + std::to_string(k) + ".CNC", "note"});
  test_zip::WriteZip(folder.host() / "ZOLTW.ZIP", entries);
  std::vector<GESTFICH::Membre_Conteneur> members;
  int k = 0;
  for (const auto& [name, bytes] : Departements().Members()) {
    const std::string file = "M" + std::to_string(++k);
    folder.Write(file, bytes);
    members.push_back({folder.windows(file), name});
  }
  members.push_back({folder.windows("ZOLTW.ZIP"), "ZOLTW.ZIP"});
  std::string comment = "DEPARTEMENTS\tTitre\t";
  ASSERT_GT(GESTFICH::Fichier_Conteneur_Ecrit(members, Study("ARCHIVE.CAT"), comment, 3.0f), 0);

  CLS_Bib_ouverture store;
  std::string path = Study("ARCHIVE.CAT");
  ASSERT_TRUE(store.Fichier_base_ouvre(path, "", false));
  const std::vector<std::string> files = TempFiles();
  EXPECT_EQ(std::count_if(files.begin(), files.end(), [](const std::string& f) { return f.find("NOTE") != std::string::npos; }), 0);
  EXPECT_EQ(ReadTemp(store.Fichier_Nom_temporaire() + "ICO2.CNC"), "icône");
  EXPECT_EQ(ReadTemp(store.Fichier_Nom_temporaire() + "CARTE1BMP.CNC"), "image");
  ASSERT_TRUE(store.Fichier_base_enregistre(""));
  const std::string saved = folder.Read("ETUDES\\ARCHIVE.CAT");
  EXPECT_EQ(saved.find("NOTE"), std::string::npos);
  EXPECT_NE(saved.find(";DEPARTEMENTSICO2.CNC;"), std::string::npos);
}

}  // namespace
