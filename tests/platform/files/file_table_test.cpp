/*
 * Exercises the table of numbered open files: how numbers are given out and freed, what each mode
 * does to the file when it opens, and which error number a refused open raises. A number moves
 * from FreeFile to Open, serves LOF, Seek, Print and ModeOf, and is freed by Close. The table is
 * shared by the whole process, so the fixture closes it after each test, and the tests can count
 * on starting from number 1.
 */
#include "platform/files/file_table.h"

#include "test_support/expect_error.h"
#include "files_fixture.h"
#include "platform/files/sequential.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace {

using namespace platform::files;
namespace vb = platform::vb;

using FileTableTest = FilesTest;

TEST_F(FileTableTest, FreeFileGivesTheLowestFreeNumber) {
  MakeFile("a.bin");
  for (std::int16_t expected = 1; expected <= 3; ++expected) {
    // FreeFile only reports a number and does not reserve it. The Open below is what takes it, and
    // without that the next pass would get 1 again.
    const std::int16_t number = FreeFile();
    EXPECT_EQ(number, expected);
    Open(folder_.windows("a.bin"), OpenMode::Binary, number);
  }
  // A gap below the highest open number is filled first: with 1 and 3 open, the answer is 2 and
  // not 4.
  Close(2);
  EXPECT_FALSE(IsOpen(2));
  EXPECT_EQ(FreeFile(), 2);
}

TEST_F(FileTableTest, AllNumbersTakenGivesTooManyFiles) {
  MakeFile("a.bin");
  // Numbers run from 1 to 255. Binary lets one file be open on many numbers at once, so a single
  // file is enough to fill the table.
  for (int i = 0; i < 255; ++i) Open(folder_.windows("a.bin"), OpenMode::Binary, FreeFile());
  EXPECT_TRUE(IsOpen(255));
  EXPECT_VB_ERROR(FreeFile(), vb::kTooManyFiles);
  // Any freed number makes room again, and here 17 is the only one there is.
  Close(17);
  EXPECT_EQ(FreeFile(), 17);
}

TEST_F(FileTableTest, NumbersOutsideTheTableOrNotOpenAreBad) {
  MakeFile("a.bin");
  // One below the range, one above it and a negative number. Open raises an error for these, while
  // IsOpen simply answers false.
  for (std::int16_t number : {0, 256, -1}) {
    EXPECT_VB_ERROR(Open(folder_.windows("a.bin"), OpenMode::Binary, number), vb::kBadFileNameOrNumber);
    EXPECT_FALSE(IsOpen(number));
  }
  EXPECT_VB_ERROR(LOF(4), vb::kBadFileNameOrNumber);
  EXPECT_VB_ERROR(ModeOf(4), vb::kBadFileNameOrNumber);
  Close(4);  // closing a number that is not open does nothing

  Open(folder_.windows("a.bin"), OpenMode::Binary, 4);
  // The number is what is taken here: the refused call leaves the first open and its mode in
  // force.
  EXPECT_VB_ERROR(Open(folder_.windows("a.bin"), OpenMode::Binary, 4), vb::kFileAlreadyOpen);
  EXPECT_EQ(ModeOf(4), OpenMode::Binary);
}

TEST_F(FileTableTest, EachModeCreatesEmptiesOrKeepsTheFile) {
  struct Case {
    const char* name;
    OpenMode mode;
    std::optional<std::string> before;  // nothing: the file is missing
    int error;                          // 0: the open succeeds
    std::string after;
  };
  const Case cases[] = {
      {"output, missing", OpenMode::Output, std::nullopt, 0, ""},
      {"output, existing", OpenMode::Output, "old", 0, ""},
      {"input, missing", OpenMode::Input, std::nullopt, vb::kFileNotFound, ""},
      {"input, existing", OpenMode::Input, "old", 0, "old"},
      {"append, missing", OpenMode::Append, std::nullopt, 0, ""},
      {"append, existing", OpenMode::Append, "old", 0, "old"},
      {"random, missing", OpenMode::Random, std::nullopt, 0, ""},
      {"random, existing", OpenMode::Random, "old", 0, "old"},
      {"binary, missing", OpenMode::Binary, std::nullopt, 0, ""},
      {"binary, existing", OpenMode::Binary, "old", 0, "old"},
  };
  // The cases share number 1 and the name f.txt, so each one starts by removing the file and ends
  // with the number closed or never opened.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(folder_.host() / "f.txt");
    if (c.before) MakeFile("f.txt", *c.before);
    if (c.error != 0) {
      EXPECT_VB_ERROR(Open(folder_.windows("f.txt"), c.mode, 1), c.error);
      EXPECT_FALSE(IsOpen(1));
      // A failed open for input must not create the file it looked for.
      EXPECT_FALSE(std::filesystem::exists(folder_.host() / "f.txt"));
      continue;
    }
    // An existing file is asked for in capitals, so a mode that made a second file instead of
    // finding f.txt would give itself away: for old content, LOF would be 0 where 3 is expected.
    Open(folder_.windows(c.before ? "F.TXT" : "f.txt"), c.mode, 1, 16);
    EXPECT_EQ(LOF(1), static_cast<std::int64_t>(c.after.size()));
    Close(1);
    EXPECT_EQ(folder_.Read("f.txt"), c.after);
  }
}

TEST_F(FileTableTest, AppendWritesAfterTheEnd) {
  MakeFile("log.txt", "one\r\n");
  Open(folder_.windows("log.txt"), OpenMode::Append, 1);
  // Positions count from 1. The five bytes of "one" with its CR LF put the next write at 6.
  EXPECT_EQ(Seek(1), 6);
  Print(1, {"two"});
  Close(1);
  EXPECT_EQ(folder_.Read("log.txt"), "one\r\ntwo\r\n");
}

TEST_F(FileTableTest, HostFailuresGiveTheLanguageNumbers) {
  MakeFolder("folder");
  struct Case {
    const char* name;
    std::string path;
    OpenMode mode;
    int error;
  };
  const Case cases[] = {
      {"output in a missing folder", folder_.windows("none\\x.txt"), OpenMode::Output, vb::kPathNotFound},
      {"input in a missing folder", folder_.windows("none\\x.txt"), OpenMode::Input, vb::kPathNotFound},
      {"binary in a missing folder", folder_.windows("none\\x.txt"), OpenMode::Binary, vb::kPathNotFound},
      {"input of a folder", folder_.windows("folder"), OpenMode::Input, vb::kPathFileAccessError},
      {"output over a folder", folder_.windows("folder"), OpenMode::Output, vb::kPathFileAccessError},
      {"binary over a folder", folder_.windows("folder"), OpenMode::Binary, vb::kPathFileAccessError},
      {"a name with wildcards", folder_.windows("*.txt"), OpenMode::Output, vb::kBadFileNameOrNumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A refused open leaves number 1 free, which the next case relies on.
    EXPECT_VB_ERROR(Open(c.path, c.mode, 1), c.error);
    EXPECT_FALSE(IsOpen(1));
  }
}

TEST_F(FileTableTest, AFullDiskGivesDiskFull) {
  // On Linux this device opens normally and refuses each write for lack of space. The failure
  // therefore has to come from Print, not from Open.
  Open("\\dev\\full", OpenMode::Output, 1);
  EXPECT_VB_ERROR(Print(1, {"x"}), vb::kDiskFull);
}

TEST_F(FileTableTest, AFileWithoutPermissionGivesPermissionDenied) {
  // For the super-user the host would open the file despite its mode, and none of the expected
  // errors would come.
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
  MakeFile("locked.txt", "x");
  ::chmod((folder_.host() / "locked.txt").c_str(), 0);
  EXPECT_VB_ERROR(Open(folder_.windows("locked.txt"), OpenMode::Input, 1), vb::kPermissionDenied);
  EXPECT_VB_ERROR(Open(folder_.windows("locked.txt"), OpenMode::Output, 1), vb::kPermissionDenied);
  EXPECT_VB_ERROR(Open(folder_.windows("locked.txt"), OpenMode::Binary, 1), vb::kPermissionDenied);
}

TEST_F(FileTableTest, AFileOpenForWritingIsOpenOnOneNumberOnly) {
  MakeFile("f.txt", "kept");
  // Input and Binary may share a file. Output and Append may not join a file already open, and the
  // second half shows that a file open for Append admits no other number either.
  Open(folder_.windows("f.txt"), OpenMode::Input, 1);
  Open(folder_.windows("f.txt"), OpenMode::Binary, 2);
  // Emptying it would lose what the other numbers read.
  EXPECT_VB_ERROR(Open(folder_.windows("F.txt"), OpenMode::Output, 3), vb::kFileAlreadyOpen);
  EXPECT_VB_ERROR(Open(folder_.windows("f.txt"), OpenMode::Append, 3), vb::kFileAlreadyOpen);
  // The refusal has to come before the file is emptied, since Output would otherwise have
  // destroyed the content by the time the error was raised.
  EXPECT_EQ(folder_.Read("f.txt"), "kept");
  CloseAll();

  Open(folder_.windows("f.txt"), OpenMode::Append, 1);
  EXPECT_VB_ERROR(Open(folder_.windows("f.txt"), OpenMode::Input, 2), vb::kFileAlreadyOpen);
  EXPECT_VB_ERROR(Open(folder_.windows("f.txt"), OpenMode::Binary, 2), vb::kFileAlreadyOpen);
  EXPECT_FALSE(IsOpen(2));
}

}  // namespace
