// The layout of the suite folder, the target checks of the tool and the repeatability of
// its output.

#include "suite_fixture.h"

#include "framework/gestfich.h"
#include "platform/files/file_table.h"
#include "platform/files/sequential.h"
#include "test_support/temp_folder.h"

#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

// Every file under the folder by its relative path, with its bytes.
std::map<std::string, std::string> Fichiers(const fs::path& dossier) {
  // The map orders the paths, so two folders compare equal whatever order the directory iterator
  // visits them in. generic_string writes "/" on each platform, as the expected lists do.
  std::map<std::string, std::string> fichiers;
  for (const fs::directory_entry& entree : fs::recursive_directory_iterator(dossier)) {
    // Folders leave no entry, so an empty one can't be seen in the result; a test that cares about
    // one must check it on disk.
    if (!entree.is_regular_file()) continue;
    std::ifstream flux(entree.path(), std::ios::binary);
    fichiers[fs::relative(entree.path(), dossier).generic_string()] =
        std::string(std::istreambuf_iterator<char>(flux), {});
  }
  return fichiers;
}

std::vector<std::string> Noms(const std::map<std::string, std::string>& fichiers) {
  std::vector<std::string> noms;
  for (const auto& [nom, octets] : fichiers) noms.push_back(nom);
  return noms;
}

using SuiteFolderTest = SuiteTest;

TEST_F(SuiteFolderTest, HoldsTheStandardCataloguesTheSettingsTheLayoutTheStudyAndAnEmptyTemporaryFolder) {
  // The expected names stand in the map's own order, byte by byte, and the comparison covers the
  // whole list: one extra file fails it as surely as a missing one.
  EXPECT_EQ(Noms(Fichiers(Suite_Demo())),
            (std::vector<std::string>{"DOSSIERS/DEMO/DEPARTEMENTS.CAT", "DOSSIERS/DEMO/PAC.CAT",
                                      "DOSSIERS/DEMO/SITES.CAT", "DOSSIERS/DEMO/STATIONS.CAT",
                                      "PARAMETR/DEPARTEMENTS_STD.CAT", "PARAMETR/IMP_STD.DAT", "PARAMETR/PAC_STD.CAT",
                                      "PARAMETR/SITES_STD.CAT", "PARAMETR/STATIONS_STD.CAT",
                                      "PARAMETR/ZOLTWIN.PAR"}));
  // TMP doesn't appear in the list above because it holds no file, so its existence is checked
  // apart.
  EXPECT_TRUE(fs::is_directory(Suite_Demo() / "TMP"));
}

// Compares the copy of the suite laid out by the build with one built now in another folder.
// Anything in the files that depended on the time or on the target's path would show as a
// difference, since the map keys are relative and the bytes are compared whole.
TEST_F(SuiteFolderTest, BuildingTwiceGivesTheSameBytes) {
  const test_support::TempFolder ailleurs;
  // The lower-case name is accepted as a main folder, while the refused cases below show that a
  // folder named SUITE is not.
  const demo::Rapport_Suite rapport = demo::Suite_Construire(Options_Demo(ailleurs.host() / "zoltwin"));
  ASSERT_TRUE(rapport.reussi) << ::testing::PrintToString(rapport.erreurs);
  EXPECT_EQ(Fichiers(ailleurs.host() / "zoltwin"), Fichiers(Suite_Demo()));
}

TEST_F(SuiteFolderTest, TheSuiteSettingsFileLeavesTheFoldersToTheMainFolder) {
  // A file number of 0 means that the opening failed, so it is ruled out before the number is used
  // for reading.
  const std::int16_t numero = GESTFICH::Fichier_Ouvre(Parametrage() + "ZOLTWIN.PAR", GESTFICH::Entree, 0, false);
  ASSERT_NE(numero, 0);
  std::vector<std::string> articles;
  while (!platform::files::Eof(numero)) articles.push_back(platform::files::Input(numero));
  // Closed before the checks, because a failing ASSERT leaves the test at once and would keep the
  // file number open.
  platform::files::Close(numero);
  // The exact count also protects the fixed indexes below, the highest of which is 12.
  ASSERT_EQ(articles.size(), 13u);
  EXPECT_EQ(articles[0], "[SYSTEME]");
  EXPECT_EQ(articles[2], "[CONFIG]");
  // The studies, last and templates folders are empty: the programs take DOSSIERS\.
  EXPECT_EQ(articles[4], "");
  EXPECT_EQ(articles[5], "");
  EXPECT_EQ(articles[7], "");
  EXPECT_EQ(articles[12], "[FIN]");
}

// One target that the builder must refuse. The folder is always created, so that the refusal comes
// from its name or its content and not from its absence.
struct Cible_Refusee {
  std::string nom;
  std::string dossier;  // relative to a fresh folder
  bool occupe;          // a file is already there
  std::string erreur;   // the start of the reason given
};

// Runs without the SuiteTest fixture: the program identity isn't changed, since the builder
// receives its target through the options.
class RefusedTargetTest : public ::testing::TestWithParam<Cible_Refusee> {};

TEST_P(RefusedTargetTest, BuildsNothing) {
  const test_support::TempFolder racine;
  const fs::path cible = racine.host() / GetParam().dossier;
  fs::create_directories(cible);
  // The unnamed stream is destroyed at the end of the statement, so the file is written and closed
  // before the build looks at the folder.
  if (GetParam().occupe) std::ofstream(cible / "LETTRE.TXT") << "à garder";
  const demo::Rapport_Suite rapport = demo::Suite_Construire(Options_Demo(cible));
  EXPECT_FALSE(rapport.reussi);
  ASSERT_EQ(rapport.erreurs.size(), 1u);
  // The reason must begin with the full target path followed by the expected text; whatever comes
  // after isn't compared.
  EXPECT_EQ(rapport.erreurs[0].rfind(cible.string() + GetParam().erreur, 0), 0u) << rapport.erreurs[0];
  // The listing starts from the parent folder, so a file written beside the target would be caught
  // too. In the occupied case the user's letter must be the sole file left.
  EXPECT_EQ(Noms(Fichiers(racine.host())),
            GetParam().occupe ? std::vector<std::string>{GetParam().dossier + "/LETTRE.TXT"} : std::vector<std::string>{});
}

// Each case breaks a single rule, which is why the test can insist on exactly one error: the first
// has an accepted name but isn't empty, the second is empty but has the wrong name.
INSTANTIATE_TEST_SUITE_P(
    Targets, RefusedTargetTest,
    ::testing::Values(Cible_Refusee{"NotEmpty", "ZOLTWIN", true, " n'est pas vide"},
                      Cible_Refusee{"WithoutZoltwin", "SUITE", false, " : le chemin du dossier principal"}),
    [](const ::testing::TestParamInfo<Cible_Refusee>& cas) { return cas.param.nom; });

// Puts one old file inside the target and one beside it, then checks that the first is gone and
// the second remains. The build succeeds even though some programs can't be installed.
TEST(SuiteReplaceTest, EmptiesTheTargetOnlyAndInstallsTheProgramsThatExist) {
  const test_support::TempFolder racine;
  const fs::path cible = racine.host() / "VENTELIA" / "ZOLTWIN";
  fs::create_directories(cible / "ANCIEN");
  std::ofstream(cible / "ANCIEN" / "VIEUX.CAT") << "ancien";
  std::ofstream(racine.host() / "VENTELIA" / "VOISIN.TXT") << "voisin";
  std::ofstream(racine.host() / "dovrane") << "programme";
  demo::Options_Suite options = Options_Demo(cible);
  // Without this option the same occupied target would be refused, as the NotEmpty case shows.
  options.remplacer = true;
  options.programmes["DOVRANE.EXE"] = racine.host() / "dovrane";
  // This path points at no file. The program is then reported in `ignore` and the build goes on,
  // just as for the programs that were given no path here.
  options.programmes["MISTREL.EXE"] = racine.host() / "absent";

  const demo::Rapport_Suite rapport = demo::Suite_Construire(options);

  ASSERT_TRUE(rapport.reussi);
  EXPECT_FALSE(fs::exists(cible / "ANCIEN"));
  EXPECT_TRUE(fs::exists(racine.host() / "VENTELIA" / "VOISIN.TXT"));
  EXPECT_EQ(Fichiers(cible)["DOVRANE.EXE"], "programme");
  // The source was written as an ordinary text file, so the execute permission has to come from
  // the installation.
  EXPECT_NE(fs::status(cible / "DOVRANE.EXE").permissions() & fs::perms::owner_exec, fs::perms::none);
  EXPECT_EQ(rapport.ignore, (std::vector<std::string>{"HEXOLAR.EXE : programme pas encore construit",
                                                      "MISTREL.EXE : programme pas encore construit",
                                                      "ZOLT_MP.EXE : programme pas encore construit",
                                                      "ZOLT_SPL.EXE : programme pas encore construit"}));
}

}  // namespace

// Builds once, edits a study catalogue and a standard one, changes the program's source, then
// builds again over the result. The edits must survive and the program must be the new one.
TEST(SuiteKeepTest, ASecondLayOutKeepsTheUsersCataloguesAndInstallsTheProgramsAgain) {
  const test_support::TempFolder racine;
  const fs::path cible = racine.host() / "ZOLTWIN";
  std::ofstream(racine.host() / "dovrane") << "programme 1";
  demo::Options_Suite options = Options_Demo(cible);
  options.conserver = true;
  options.programmes["DOVRANE.EXE"] = racine.host() / "dovrane";
  ASSERT_TRUE(demo::Suite_Construire(options).reussi);
  // Appending keeps the original bytes and adds some, so a catalogue that was written again would
  // lose the addition and differ from the snapshot.
  std::ofstream(cible / "DOSSIERS" / "DEMO" / "DEPARTEMENTS.CAT", std::ios::app) << "modifié par l'utilisateur";
  std::ofstream(cible / "PARAMETR" / "DEPARTEMENTS_STD.CAT", std::ios::app) << "modifié aussi";
  // Taken after the edits and before the second build, so it holds the modified catalogues and
  // "programme 1".
  const std::map<std::string, std::string> avant = Fichiers(cible);
  std::ofstream(racine.host() / "dovrane") << "programme 2";

  const demo::Rapport_Suite rapport = demo::Suite_Construire(options);

  ASSERT_TRUE(rapport.reussi) << ::testing::PrintToString(rapport.erreurs);
  std::map<std::string, std::string> apres = Fichiers(cible);
  EXPECT_EQ(apres["DOVRANE.EXE"], "programme 2");
  // The program is the one expected difference. Putting its old content back lets a single
  // comparison prove that every other file kept its bytes and that none was added or removed.
  apres["DOVRANE.EXE"] = "programme 1";
  EXPECT_EQ(apres, avant);
}

// Keeping applies only where a suite already stands: a missing folder is laid out in full, and a
// folder holding other files is refused and left as it was.
TEST(SuiteKeepTest, AFolderThatHoldsNoSuiteIsLaidOutOrRefusedAsWithoutIt) {
  const test_support::TempFolder racine;
  demo::Options_Suite options = Options_Demo(racine.host() / "VIDE" / "ZOLTWIN");
  options.conserver = true;
  EXPECT_TRUE(demo::Suite_Construire(options).reussi);
  EXPECT_TRUE(fs::exists(racine.host() / "VIDE" / "ZOLTWIN" / "DOSSIERS" / "DEMO" / "DEPARTEMENTS.CAT"));

  const fs::path occupe = racine.host() / "OCCUPE" / "ZOLTWIN";
  fs::create_directories(occupe);
  std::ofstream(occupe / "LETTRE.TXT") << "à garder";
  // The options are reused with only the target changed, so `conserver` is still set for the
  // occupied folder.
  options.dossier = occupe;
  const demo::Rapport_Suite rapport = demo::Suite_Construire(options);
  EXPECT_FALSE(rapport.reussi);
  EXPECT_EQ(Noms(Fichiers(occupe)), std::vector<std::string>{"LETTRE.TXT"});
}
