/*
 * Runs the operations that copy, replace, move, delete and measure files on real files in a fresh
 * folder, then checks the bytes, the error number and what is left beside them. The scene is set
 * through the host's file calls on folder_.host(), while the operation under test gets its path
 * from folder_.windows(), so the layer does not vouch for itself. Many tests end by comparing
 * Entries() with an exact set, which shows a stray temporary as readily as a lost file. Two
 * parameterized suites, for FileCopyOnto and NameOver, build one kind of target for each case and
 * then run shared checks.
 */
#include "platform/files/file_system.h"

#include "test_support/expect_error.h"
#include "files_fixture.h"
#include "platform/files/fault_point.h"
#include "platform/files/listing.h"
#include "platform/vb/dates.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <set>

namespace {

namespace fs = std::filesystem;
using namespace platform::files;
namespace vb = platform::vb;

// The hidden entries matter because the temporaries of this layer have names that begin with a
// dot, and DirList does not report such names. A test that looked through DirList would miss one
// left behind.
class FileSystemTest : public FilesTest {
 protected:
  // Every entry of the test folder, hidden ones included.
  std::set<std::string> Entries() const {
    // A set, because directory_iterator gives its entries in no promised order and the tests
    // compare with a fixed list.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.host())) names.insert(entry.path().filename());
    return names;
  }
};

// The old target is the longer of the two, 500 KiB against 300 KiB, so a copy that wrote over it
// without cutting it would leave 200 KiB of 'x' and fail the comparison.
TEST_F(FileSystemTest, FileCopyReplacesTheTargetWhole) {
  std::string source(300 * 1024, '\0');
  // Since 7 and 256 share no factor, each run of 256 bytes holds every byte value once: 0, 7, 14,
  // and at i = 37 the product 259 wraps to 3. Zero bytes and line ends are thus among the bytes
  // copied.
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<char>(i * 7 % 256);
  MakeFile("source.cat", source);
  MakeFile("TARGET.CAT", std::string(500 * 1024, 'x'));
  // Asked for as target.cat, the copy must land on the existing TARGET.CAT and keep that spelling.
  // A second file in lower case would show in Entries().
  FileCopy(folder_.windows("source.cat"), folder_.windows("target.cat"));
  EXPECT_EQ(folder_.Read("TARGET.CAT"), source);
  EXPECT_EQ(Entries(), (std::set<std::string>{"TARGET.CAT", "source.cat"}));
}

TEST_F(FileSystemTest, AFailedFileCopyLeavesTheTargetAsItWas) {
  MakeFile("target.cat", "kept");
  MakeFolder("folder");
  // A name absent from an existing folder gives kFileNotFound; a folder absent from the path gives
  // kPathNotFound, whether it belongs to the source or to the target, as the next two calls check.
  EXPECT_VB_ERROR(FileCopy(folder_.windows("missing.cat"), folder_.windows("target.cat")), vb::kFileNotFound);
  EXPECT_VB_ERROR(FileCopy(folder_.windows("none\\x.cat"), folder_.windows("target.cat")), vb::kPathNotFound);
  EXPECT_VB_ERROR(FileCopy(folder_.windows("target.cat"), folder_.windows("none\\x.cat")), vb::kPathNotFound);
  EXPECT_VB_ERROR(FileCopy(folder_.windows("target.cat"), folder_.windows("folder")), vb::kPathFileAccessError);
  EXPECT_EQ(folder_.Read("target.cat"), "kept");
  EXPECT_EQ(Entries(), (std::set<std::string>{"folder", "target.cat"}));
}

// A copy that fails at any of its writes, renames or flushes leaves the target as it was,
// or absent when there was none, and no temporary file beside it.
TEST_F(FileSystemTest, AFileCopyThatFailsAtAnyWriteLeavesTheTargetAbsentOrWhole) {
  // The 17 extra bytes make the length 307217, an odd number, so a copy done in blocks of even
  // size must also write a short last block.
  const std::string source(300 * 1024 + 17, 's');
  MakeFile("source.cat", source);
  MakeFile("kept.cat", "kept");
  // The order counts: the last pass for kept.cat succeeds and replaces its bytes, and from then on
  // only its name is checked. new.cat is not created until its own last pass, so the expected set
  // of names holds for each failed pass of both targets.
  for (const std::string target : {"kept.cat", "new.cat"}) {
    // The loop has no bound of its own. It moves the failure one point further each time until the
    // copy finishes before reaching it: with five points in a copy, passes 1 to 5 fail and pass 6
    // succeeds and breaks out.
    for (std::int64_t point = 1;; ++point) {
      SCOPED_TRACE(target + " failing at its write point " + std::to_string(point));
      // The number armed counts from the calls already made, since the counter is not reset
      // between passes. Adding point to it picks the point-th call of the copy that follows.
      SetFaultPointFailure(FaultPointCalls() + point);
      bool failed = false;
      try {
        FileCopy(folder_.windows("source.cat"), folder_.windows(target));
      } catch (const vb::Error& error) {
        EXPECT_EQ(error.number(), vb::kDiskFull);
        failed = true;
      }
      // Disarmed before the checks, so that a failure still waiting after a successful copy cannot
      // strike later work.
      SetFaultPointFailure(0);
      if (!failed) {
        // Success at the first pass would mean that no failure was ever provoked and that the test
        // had proved nothing.
        EXPECT_GT(point, 1);
        EXPECT_EQ(folder_.Read(target), source);
        break;
      }
      // For new.cat there are no old bytes to read; that it is absent follows from the set of
      // names below.
      if (target == "kept.cat") {
        EXPECT_EQ(folder_.Read(target), "kept");
      }
      EXPECT_EQ(Entries(), (std::set<std::string>{"kept.cat", "source.cat"}));
    }
  }
}

// A working copy taken again is written over the older one in place, unless the target is
// not a plain file of one name: a link is replaced, never written through.
struct CopyOntoCase {
  // Becomes the last part of the test's name through the lambda given at the instantiation, so it
  // must be unique and made of letters, digits or underscores.
  const char* name;
  const char* target;  // "plain", "longer", "missing", "hard link", "symbolic link"
  bool in_place;  // an existing target written over, not replaced
};

class FileCopyOntoTest : public FileSystemTest, public testing::WithParamInterface<CopyOntoCase> {};

// One body serves each kind of target. The kind decides what stands under TARGET.UNDO before the
// copy, and "missing" matches none of the conditions, so nothing is made for it.
TEST_P(FileCopyOntoTest, LeavesTheSourcesBytesAndNothingElseChanged) {
  const CopyOntoCase& c = GetParam();
  const std::string source(70 * 1024, 's');
  MakeFile("source.cnc", source);
  // The witness for both links: if the copy wrote through a hard or symbolic link, these bytes
  // would change. It is made in the other cases too, which lets one expected set of names serve
  // them all.
  MakeFile("other.cnc", "other");
  const fs::path target = folder_.host() / "TARGET.UNDO";
  const std::string kind = c.target;
  if (kind == "plain") MakeFile("TARGET.UNDO", std::string(70 * 1024, 'o'));
  // 20 KiB longer than the source, so writing in place has to shorten the file as well.
  if (kind == "longer") MakeFile("TARGET.UNDO", std::string(90 * 1024, 'o'));
  if (kind == "hard link") fs::create_hard_link(folder_.host() / "other.cnc", target);
  if (kind == "symbolic link") fs::create_symlink(folder_.host() / "other.cnc", target);
  // lstat describes the link itself, where stat would follow it to other.cnc. When nothing stands
  // there the call fails, and the inode comparison below is skipped.
  struct stat before {};
  const bool existed = ::lstat(target.c_str(), &before) == 0;
  FileCopyOnto(folder_.windows("source.cnc"), folder_.windows("TARGET.UNDO"));
  EXPECT_EQ(folder_.Read("TARGET.UNDO"), source);
  EXPECT_EQ(folder_.Read("other.cnc"), "other");
  EXPECT_FALSE(fs::is_symlink(target));
  struct stat after {};
  ASSERT_EQ(::lstat(target.c_str(), &after), 0);
  if (existed) {
    // The same inode means that the existing file was written over; another one means that a new
    // file took its name. That is how replacing is told from writing in place when the bytes come
    // out equal.
    EXPECT_EQ(after.st_ino == before.st_ino, c.in_place);
  }
  EXPECT_EQ(Entries(), (std::set<std::string>{"TARGET.UNDO", "other.cnc", "source.cnc"}));
}

INSTANTIATE_TEST_SUITE_P(Targets, FileCopyOntoTest,
                         testing::Values(CopyOntoCase{"SameLength", "plain", true}, CopyOntoCase{"Longer", "longer", true},
                                         CopyOntoCase{"Missing", "missing", false},
                                         CopyOntoCase{"HardLink", "hard link", false},
                                         CopyOntoCase{"SymbolicLink", "symbolic link", false}),
                         [](const testing::TestParamInfo<CopyOntoCase>& c) { return std::string(c.param.name); });

// A snapshot taken again copies only the files that changed since.
TEST_F(FileSystemTest, ACopyOntoATargetThatHoldsTheSourcesBytesWritesNothing) {
  const std::string bytes(70 * 1024, 's');
  MakeFile("source.cnc", bytes);
  MakeFile("TARGET.UNDO", bytes);
  // The counter of fault points serves here as a count of writes: if it has not moved, the copy
  // passed none of the points where a write could be made to fail.
  const std::int64_t before = FaultPointCalls();
  FileCopyOnto(folder_.windows("source.cnc"), folder_.windows("TARGET.UNDO"));
  EXPECT_EQ(FaultPointCalls(), before);
  EXPECT_EQ(folder_.Read("TARGET.UNDO"), bytes);
  // The same length again, 71680 bytes, with only the last one different. A copy that judged by
  // size, or compared just the beginning, would wrongly skip this one.
  MakeFile("source.cnc", std::string(70 * 1024 - 1, 's') + "t");
  FileCopyOnto(folder_.windows("source.cnc"), folder_.windows("TARGET.UNDO"));
  EXPECT_EQ(folder_.Read("TARGET.UNDO"), folder_.Read("source.cnc"));
}

TEST_F(FileSystemTest, AWholeFileWriterReplacesOnlyOnCommit) {
  MakeFile("settings.par", "old");
  ::chmod((folder_.host() / "settings.par").c_str(), 0640);
  {
    // The inner scope ends the writer's life before the final checks, so they also cover what its
    // destructor does after a commit.
    WholeFileWriter writer(folder_.windows("SETTINGS.PAR"));
    writer.Write("new ");
    writer.Write("content");
    // Until Commit, a reader of the target still finds the old bytes, although both writes have
    // returned.
    EXPECT_EQ(folder_.Read("settings.par"), "old");
    EXPECT_EQ(DirList(folder_.windows("*.*")), std::vector<std::string>{"settings.par"});
    writer.Commit();
  }
  EXPECT_EQ(folder_.Read("settings.par"), "new content");
  // The new content must carry over the mode 0640 set above, read and write for the owner and read
  // for the group, and not take the default mode of a newly made file.
  EXPECT_EQ(fs::status(folder_.host() / "settings.par").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Entries(), std::set<std::string>{"settings.par"});
}

// The exception leaves the block before any Commit, so the writer is destroyed during unwinding
// with half its content written. The destructor has to discard that part and leave no temporary.
TEST_F(FileSystemTest, AWholeFileWriterWithoutCommitLeavesTheTargetIntact) {
  MakeFile("settings.par", "old");
  try {
    WholeFileWriter writer(folder_.windows("settings.par"));
    writer.Write("half of the ne");
    throw vb::Error(vb::kDiskFull);
  } catch (const vb::Error&) {
  }
  EXPECT_EQ(folder_.Read("settings.par"), "old");
  EXPECT_EQ(Entries(), std::set<std::string>{"settings.par"});

  // The constructor itself reports the absent folder, so a caller learns of it before writing
  // anything.
  EXPECT_VB_ERROR(WholeFileWriter(folder_.windows("none\\settings.par")), vb::kPathNotFound);
}

// On a POSIX host, renaming over a file needs write permission on the folder, not on the file.
// Replacement by rename would therefore pass over a read-only mark unless the layer looked at it
// first.
TEST_F(FileSystemTest, AReadOnlyTargetIsNeverReplaced) {
  MakeFile("source.cat", "new");
  for (const fs::perms mode : {fs::perms::owner_read | fs::perms::group_read, fs::perms::none}) {
    MakeFile("LOCKED.CAT", "kept");
    fs::permissions(folder_.host() / "LOCKED.CAT", mode);
    EXPECT_VB_ERROR(FileCopy(folder_.windows("source.cat"), folder_.windows("locked.cat")), vb::kPermissionDenied);
    EXPECT_VB_ERROR(WholeFileWriter(folder_.windows("LOCKED.CAT")), vb::kPermissionDenied);
    // Permissions are given back before the file is read, and also so that MakeFile can open it
    // for writing in the next pass.
    fs::permissions(folder_.host() / "LOCKED.CAT", fs::perms::owner_all);
    EXPECT_EQ(folder_.Read("LOCKED.CAT"), "kept");
    EXPECT_EQ(Entries(), (std::set<std::string>{"LOCKED.CAT", "source.cat"}));
  }
}

// Only temporaries of the target named, and of processes said to have ended, go.
TEST_F(FileSystemTest, AbandonedTemporariesOfEndedProcessesAreRemoved) {
  // A temporary's name is a dot, the target's name, a process number, a further number and .tmp.
  // The other entries each break one condition: 42 is still running, AUTRE.CAT is another target,
  // x is no process number, and the last two lack the form.
  for (const char* name : {".ETUDE.CAT.41.1.tmp", ".ETUDE.CAT.42.7.tmp", ".AUTRE.CAT.41.2.tmp", ".ETUDE.CAT.x.1.tmp",
                           "ETUDE.CAT", ".ETUDE.CAT.41.1.tmp.keep"}) {
    MakeFile(name, "x");
  }
  const auto running = [](long process) { return process == 42; };
  // Given in lower case, the name still finds .ETUDE.CAT.41.1.tmp, the one entry that meets each
  // condition, and only that one goes.
  RemoveAbandonedTemporaries(folder_.windows(), "etude.cat", running);
  EXPECT_EQ(Entries(), (std::set<std::string>{".ETUDE.CAT.42.7.tmp", ".AUTRE.CAT.41.2.tmp", ".ETUDE.CAT.x.1.tmp",
                                              "ETUDE.CAT", ".ETUDE.CAT.41.1.tmp.keep"}));
  // This call also takes .AUTRE.CAT.41.2.tmp, whose process 41 has ended. The one of process 42
  // stays, as do the names that do not have the form.
  RemoveAbandonedTemporaries(folder_.windows(), "", running);
  EXPECT_EQ(Entries(), (std::set<std::string>{".ETUDE.CAT.42.7.tmp", ".ETUDE.CAT.x.1.tmp", "ETUDE.CAT",
                                              ".ETUDE.CAT.41.1.tmp.keep"}));
}

TEST_F(FileSystemTest, KillDeletesEveryOrdinaryFileThatMatches) {
  // MakeFile creates parent folders, so ~dir.cnc becomes a folder whose name matches the pattern
  // used below. Kill has to pass over it.
  for (const char* name : {"~a.CNC", "~B.cnc", "keep.cnc", "~dir.cnc/inside.cnc"}) MakeFile(name);
  Kill(folder_.windows("~*.cnc"));
  EXPECT_EQ(Entries(), (std::set<std::string>{"keep.cnc", "~dir.cnc"}));
  // Only the folder matches now, and that counts as no match at all: an error, not a silent
  // success.
  EXPECT_VB_ERROR(Kill(folder_.windows("~*.cnc")), vb::kFileNotFound);
  EXPECT_VB_ERROR(Kill(folder_.windows("none\\*.*")), vb::kPathNotFound);
  Kill(folder_.windows("KEEP.CNC"));
  EXPECT_EQ(Entries(), std::set<std::string>{"~dir.cnc"});
}

TEST_F(FileSystemTest, NameRenamesWithoutReplacing) {
  MakeFile("a.txt", "a");
  MakeFile("b.txt", "b");
  MakeFolder("Sub");
  // B.TXT is taken because b.txt differs from it by case alone, although the host would allow both
  // names side by side.
  EXPECT_VB_ERROR(Name(folder_.windows("a.txt"), folder_.windows("B.TXT")), vb::kFileAlreadyExists);
  EXPECT_VB_ERROR(Name(folder_.windows("c.txt"), folder_.windows("d.txt")), vb::kFileNotFound);
  EXPECT_VB_ERROR(Name(folder_.windows("a.txt"), folder_.windows("none\\d.txt")), vb::kPathNotFound);
  EXPECT_EQ(folder_.Read("b.txt"), "b");

  // Looked up without regard to case, the new name finds the file being renamed. That must not
  // count as a name already taken.
  Name(folder_.windows("a.txt"), folder_.windows("A.TXT"));  // a change of case only
  Name(folder_.windows("b.txt"), folder_.windows("sub\\c.txt"));
  EXPECT_EQ(Entries(), (std::set<std::string>{"A.TXT", "Sub"}));
  EXPECT_EQ(folder_.Read("Sub/c.txt"), "b");
}

// A move over an existing file puts the new bytes under the target's name and leaves nothing
// else behind, whatever stands there: another name of the target keeps the old bytes, and
// neither a folder nor the file itself is ever taken for a target to replace.
struct NameOverCase {
  const char* name;
  const char* target;  // "plain", "missing", "hard link", "folder", "itself"
  // False when the move must fail with kPathFileAccessError and leave the folder's entries as they
  // were.
  bool moved;
};

class NameOverTest : public FileSystemTest, public testing::WithParamInterface<NameOverCase> {};

TEST_P(NameOverTest, PutsTheSourceInPlaceWholeAndLeavesNothingElse) {
  const NameOverCase& c = GetParam();
  const std::string kind = c.target;
  const fs::path target = folder_.host() / "~CATDON1.CNC";
  MakeFile("~CATA000.CNC", "new table");
  // Longer than the new table, so a leftover tail would show if the old file were written over
  // instead of replaced.
  if (kind == "plain") MakeFile("~CATDON1.CNC", "old table, longer than the new");
  if (kind == "hard link") {
    MakeFile("other.cnc", "old table");
    fs::create_hard_link(folder_.host() / "other.cnc", target);
  }
  if (kind == "folder") MakeFolder("~CATDON1.CNC");
  // Both names now lead to one file. POSIX rename does nothing in that case and reports success,
  // so the source's name is expected to remain.
  if (kind == "itself") fs::create_hard_link(folder_.host() / "~CATA000.CNC", target);
  const std::set<std::string> before = Entries();
  const std::string to = folder_.windows("~CATDON1.CNC");
  if (c.moved) {
    NameOver(folder_.windows("~CATA000.CNC"), to);
    EXPECT_EQ(folder_.Read("~CATDON1.CNC"), "new table");
    // Moving a file onto another of its own names changes nothing.
    std::set<std::string> left = before;
    // The expected names come from those noted before the move. For a hard link, other.cnc,
    // ~CATA000.CNC and ~CATDON1.CNC become other.cnc and ~CATDON1.CNC.
    if (kind != "itself") left.erase("~CATA000.CNC");
    left.insert("~CATDON1.CNC");
    EXPECT_EQ(Entries(), left);
  } else {
    EXPECT_VB_ERROR(NameOver(folder_.windows("~CATA000.CNC"), to), vb::kPathFileAccessError);
    EXPECT_EQ(folder_.Read("~CATA000.CNC"), "new table");
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(Entries(), before);
  }
  if (kind == "hard link") {
    EXPECT_EQ(folder_.Read("other.cnc"), "old table");
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, NameOverTest,
                         testing::Values(NameOverCase{"Plain", "plain", true}, NameOverCase{"Missing", "missing", true},
                                         NameOverCase{"HardLink", "hard link", true},
                                         NameOverCase{"Folder", "folder", false},
                                         NameOverCase{"ItsOwnOtherName", "itself", true}),
                         [](const testing::TestParamInfo<NameOverCase>& c) { return std::string(c.param.name); });

TEST_F(FileSystemTest, MkDirAndRmDirReportWhatStopsThem) {
  MkDir(folder_.windows("New"));
  EXPECT_TRUE(fs::is_directory(folder_.host() / "New"));
  // A folder that differs only by case already stands in the way, so no second one is made beside
  // it.
  EXPECT_VB_ERROR(MkDir(folder_.windows("new")), vb::kPathFileAccessError);
  EXPECT_VB_ERROR(MkDir(folder_.windows("none\\new")), vb::kPathNotFound);

  MakeFile("New/file.txt");
  // A folder that still holds a file is refused. Once it is empty, the same call succeeds.
  EXPECT_VB_ERROR(RmDir(folder_.windows("NEW")), vb::kPathFileAccessError);
  fs::remove(folder_.host() / "New/file.txt");
  RmDir(folder_.windows("NEW"));
  EXPECT_FALSE(fs::exists(folder_.host() / "New"));
  // For a folder that is gone the error is kPathNotFound, not the kFileNotFound that Kill and
  // FileLen give for a file.
  EXPECT_VB_ERROR(RmDir(folder_.windows("new")), vb::kPathNotFound);
}

TEST_F(FileSystemTest, FileLenAndFileDateTimeDescribeTheFile) {
  MakeFile("data.bin", "12345");
  EXPECT_EQ(FileLen(folder_.windows("DATA.BIN")), 5);
  EXPECT_VB_ERROR(FileLen(folder_.windows("missing.bin")), vb::kFileNotFound);
  EXPECT_VB_ERROR(FileLen(folder_.windows("none\\data.bin")), vb::kPathNotFound);

  // tm counts years from 1900 and months from 0, so 121 and 2 stand for March 2021, the same day
  // as DateSerial(2021, 3, 4) below.
  std::tm local{};
  local.tm_year = 2021 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 4;
  local.tm_hour = 5;
  local.tm_min = 6;
  local.tm_sec = 7;
  // A negative value lets mktime find out whether summer time applies, so the test holds in
  // whatever zone it runs.
  local.tm_isdst = -1;
  // The first entry is the access time and the second the modification time. Both are set alike.
  const struct timespec when[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (folder_.host() / "data.bin").c_str(), when, 0), 0);
  // The date is a count of days and the time a fraction of one: 5:06:07 is 18367 seconds of 86400,
  // about 0.2126. The result is in local time, as mktime's input was.
  EXPECT_DOUBLE_EQ(FileDateTime(folder_.windows("data.bin")),
                   vb::DateSerial(2021, 3, 4) + vb::TimeSerial(5, 6, 7));
}

}  // namespace
