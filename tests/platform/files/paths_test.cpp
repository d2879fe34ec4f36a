/*
 * Checks the translation of Windows-style paths into host paths: each component found without
 * regard to case, drive letters mapped to folders, trailing dots and spaces dropped, links
 * followed to what they name. HostPath does the translation and WindowsPath goes the other way.
 * Later tests pass the same spellings to FileCopy, Name, Kill and DirList, which have to reach the
 * same file as HostPath. Some tests change the folder or the drive mapping halfway, so the order
 * of their calls matters.
 */
#include "platform/files/paths.h"

#include "test_support/expect_error.h"
#include "files_fixture.h"
#include "platform/files/file_system.h"
#include "platform/files/listing.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace platform::files;

class PathsTest : public FilesTest {
 protected:
  // The mixed case is deliberate: a path typed all in capitals or all in small letters has to be
  // corrected in several components.
  void SetUp() override {
    MakeFile("Vestralon/ZoltWin/TMP/STATIONS_STD.CAT");
    MakeFolder("Vestralon/PARAMETR");
  }
};

TEST_F(PathsTest, ResolvesEveryComponentWithoutRegardToCase) {
  struct Case {
    std::string windows;  // inside the test folder
    std::string host;     // expected, inside the test folder
  };
  // A component that exists takes the spelling on disk, and the first one that does not ends the
  // correction: zoltwin becomes ZoltWin, while New\Sub\x.CAT stays as typed.
  const Case cases[] = {
      {"VESTRALON\\zoltwin\\tmp\\stations_std.cat", "Vestralon/ZoltWin/TMP/STATIONS_STD.CAT"},
      {"vestralon\\ZOLTWIN\\Tmp\\", "Vestralon/ZoltWin/TMP"},
      {"vestralon/zoltwin/tmp/Stations_Std.Cat", "Vestralon/ZoltWin/TMP/STATIONS_STD.CAT"},
      // Components that do not exist are kept as written, for a file about to be made.
      {"vestralon\\zoltwin\\New\\Sub\\x.CAT", "Vestralon/ZoltWin/New/Sub/x.CAT"},
      {"VESTRALON\\zoltwin\\tmp\\New.cat", "Vestralon/ZoltWin/TMP/New.cat"},
      {"vestralon\\.\\zoltwin\\..\\parametr", "Vestralon/PARAMETR"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HostPath(folder_.windows(c.windows)), folder_.host() / c.host) << c.windows;
  }
}

TEST_F(PathsTest, TheExactNameWinsOverAnotherCase) {
  // Both files can exist only because the host tells case apart, which is what makes a rule of
  // choice necessary.
  MakeFile("abc");
  MakeFile("ABC");
  EXPECT_EQ(HostPath(folder_.windows("abc")), folder_.host() / "abc");
  EXPECT_EQ(HostPath(folder_.windows("ABC")), folder_.host() / "ABC");
  // Neither spelt so: the first by name, the same every time.
  EXPECT_EQ(HostPath(folder_.windows("Abc")), folder_.host() / "ABC");
}

TEST_F(PathsTest, AFolderRenamedOrMadeAgainThroughThisLayerIsResolvedAfresh) {
  const std::string file = folder_.windows("vestralon\\zoltwin\\tmp\\stations_std.cat");
  // Resolving once before the changes gives the layer the chance to remember the folder's
  // spelling, which the renames below then make out of date.
  ASSERT_EQ(HostPath(file), folder_.host() / "Vestralon/ZoltWin/TMP/STATIONS_STD.CAT");

  // Goes by way of Tmp2, so the folder comes back under a name that differs from the first one by
  // case alone.
  Name(folder_.windows("Vestralon\\ZoltWin\\TMP"), folder_.windows("Vestralon\\ZoltWin\\Tmp2"));
  Name(folder_.windows("Vestralon\\ZoltWin\\Tmp2"), folder_.windows("Vestralon\\ZoltWin\\tmp"));
  EXPECT_EQ(HostPath(file), folder_.host() / "Vestralon/ZoltWin/tmp/STATIONS_STD.CAT");

  Kill(file);
  RmDir(folder_.windows("Vestralon\\ZoltWin\\tmp"));
  MkDir(folder_.windows("Vestralon\\ZoltWin\\TMP"));
  // The folder is new and empty, so TMP takes the spelling on disk while the file's name stays as
  // typed, in small letters.
  EXPECT_EQ(HostPath(file), folder_.host() / "Vestralon/ZoltWin/TMP/stations_std.cat");
}

TEST_F(PathsTest, ADriveLetterMapsToItsFolder) {
  // Mapped with a capital letter and used below with both d: and D:, since the case of the letter
  // does not count.
  SetDriveFolder('D', folder_.host() / "Vestralon");
  EXPECT_EQ(HostPath("d:\\ZOLTWIN\\tmp\\stations_std.cat"),
            folder_.host() / "Vestralon/ZoltWin/TMP/STATIONS_STD.CAT");
  EXPECT_EQ(HostPath("D:\\"), folder_.host() / "Vestralon");
  // An empty path takes the mapping away again, so it does not outlast this test in the process.
  SetDriveFolder('D', {});

  ::setenv("CATALOGUE_DRIVE_Q", (folder_.host() / "Vestralon").c_str(), 1);
  // A drive can also get its folder from an environment variable that ends in its letter, with no
  // call to SetDriveFolder.
  EXPECT_EQ(HostPath("Q:\\Parametr\\"), folder_.host() / "Vestralon/PARAMETR");
  ::unsetenv("CATALOGUE_DRIVE_Q");
}

TEST_F(PathsTest, AnUnmappedDriveIsAMissingPath) {
  ::unsetenv("CATALOGUE_DRIVE_R");
  // An unmapped drive is an error when a file is opened, but only an empty result when it is
  // listed.
  EXPECT_VB_ERROR(Open("R:\\x.txt", OpenMode::Output, 1), platform::vb::kPathNotFound);
  EXPECT_TRUE(DirList("R:\\*.*", kDirectory).empty());
}

// A name is read as the suite's platform reads it: every spelling reaches the one file, and
// none makes a second one beside it.
TEST_F(PathsTest, TrailingDotsAndSpacesAreNoPartOfAName) {
  struct Case {
    std::string windows;  // inside the test folder
    std::string host;     // expected, inside the test folder
  };
  // At the end of a path, dots and spaces in any mixture are dropped; in a folder's name further
  // up only one dot is, so "zoltwin " with its space is not ZoltWin. The last two rows show names
  // made up only of dots and spaces, which are kept.
  const Case cases[] = {
      {"vestralon\\zoltwin\\tmp\\STATIONS_STD.CAT.", "Vestralon/ZoltWin/TMP/STATIONS_STD.CAT"},
      {"vestralon\\zoltwin\\tmp\\STATIONS_STD.CAT ", "Vestralon/ZoltWin/TMP/STATIONS_STD.CAT"},
      {"vestralon\\zoltwin\\tmp\\STATIONS_STD.CAT. .. ", "Vestralon/ZoltWin/TMP/STATIONS_STD.CAT"},
      {"vestralon\\zoltwin.\\tmp\\NEW.CAT.", "Vestralon/ZoltWin/TMP/NEW.CAT"},
      {"vestralon\\zoltwin\\tmp.\\", "Vestralon/ZoltWin/TMP"},
      // A folder's name loses one dot, and only a dot.
      {"vestralon\\zoltwin \\x", "Vestralon/zoltwin /x"},
      {"vestralon\\.\\zoltwin\\..\\parametr.", "Vestralon/PARAMETR"},
      {"vestralon\\...", "Vestralon/..."},
      {"vestralon\\ .", "Vestralon/ ."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HostPath(folder_.windows(c.windows)), folder_.host() / c.host) << c.windows;
  }
  EXPECT_EQ(NormalPath("D:\\E\\X.CAT. "), "D:\\E\\X.CAT");
  // A final dot after a wildcard belongs to the pattern and stays.
  EXPECT_EQ(NormalPath("D:\\E\\*."), "D:\\E\\*.");

  const std::string spelt = folder_.windows("vestralon\\zoltwin\\tmp\\STATIONS_STD.CAT.");
  EXPECT_EQ(DirList(spelt), std::vector<std::string>{"STATIONS_STD.CAT"});
  // The copy is made under a name with a trailing space and then renamed without it, which works
  // only if both spellings lead to one file.
  FileCopy(spelt, folder_.windows("Vestralon\\COPIE.CAT "));
  Name(folder_.windows("Vestralon\\COPIE.CAT"), folder_.windows("Vestralon\\AUTRE.CAT."));
  EXPECT_EQ(DirList(folder_.windows("vestralon\\*.*")), std::vector<std::string>{"AUTRE.CAT"});
  Kill(folder_.windows("Vestralon\\AUTRE.CAT."));
  EXPECT_TRUE(DirList(folder_.windows("vestralon\\*.*")).empty());
}

// Where a link stands under a file's name, what the link names, link after link.
TEST_F(PathsTest, TheTargetOfALinkIsTheFileItNames) {
  MakeFile("etudes/DEPARTEMENTS.CAT");
  const fs::path etudes = folder_.host() / "etudes";
  // A relative link is read from the folder that holds it, not from the current one. chaine.cat
  // below leads to this link and so to the file in two steps.
  fs::create_symlink("DEPARTEMENTS.CAT", etudes / "relatif.cat");
  fs::create_symlink(etudes / "DEPARTEMENTS.CAT", folder_.host() / "absolu.cat");
  MakeFolder("ailleurs");
  fs::create_symlink("../etudes/relatif.cat", folder_.host() / "ailleurs/chaine.cat");
  // The file named here does not exist. The link still resolves to that name, so that a write can
  // create the file there.
  fs::create_symlink("NOUVEAU.CAT", etudes / "pendant.cat");
  // A link to itself has no end to reach. LinkTarget then gives back the path it was asked for, as
  // it does for an ordinary or absent file.
  fs::create_symlink("boucle.cat", etudes / "boucle.cat");
  // Made canonical because the test folder may itself be reached through a link, and a resolved
  // target is expected without one.
  const std::string real = WindowsPath(fs::canonical(etudes) / "DEPARTEMENTS.CAT");
  struct Case {
    std::string windows;  // inside the test folder
    std::string target;
  };
  const Case cases[] = {
      {"etudes\\RELATIF.CAT", real},
      {"absolu.cat.", real},
      {"ailleurs\\chaine.cat", real},
      {"etudes\\pendant.cat", WindowsPath(fs::canonical(etudes) / "NOUVEAU.CAT")},
      {"etudes\\DEPARTEMENTS.CAT", folder_.windows("etudes\\DEPARTEMENTS.CAT")},
      {"etudes\\boucle.cat", folder_.windows("etudes\\boucle.cat")},
      {"etudes\\absent.cat", folder_.windows("etudes\\absent.cat")},
  };
  for (const Case& c : cases) EXPECT_EQ(LinkTarget(folder_.windows(c.windows)), c.target) << c.windows;

  // Written through what it names, the file changes for every name and the links stay.
  MakeFile("neuf.cat", "new");
  // The copy goes to the end of the chain, so neither link is the target that FileCopy replaces.
  FileCopy(folder_.windows("neuf.cat"), LinkTarget(folder_.windows("ailleurs\\chaine.cat")));
  EXPECT_TRUE(fs::is_symlink(folder_.host() / "ailleurs/chaine.cat"));
  EXPECT_TRUE(fs::is_symlink(etudes / "relatif.cat"));
  EXPECT_EQ(folder_.Read("etudes/DEPARTEMENTS.CAT"), "new");
}

TEST_F(PathsTest, HostPathsAndWindowsPathsCorrespond) {
  EXPECT_EQ(WindowsPath("/home/u/x.cat"), "\\home\\u\\x.cat");
  // There and back gives the same host path. A path without a drive letter that begins with a
  // backslash starts at the host's root.
  EXPECT_EQ(HostPath(WindowsPath(folder_.host() / "Vestralon")), folder_.host() / "Vestralon");
  // A relative name is taken from the current folder, even when nothing of that name exists there.
  EXPECT_EQ(HostPath("no-such-entry.txt"), fs::current_path() / "no-such-entry.txt");
  EXPECT_EQ(HostPath(CurDir()), fs::current_path());
  // Callers add a separator themselves, so CurDir must not end with one.
  EXPECT_NE(CurDir().back(), '\\');
}

}  // namespace
