// The kernel's lock on a lock file: held against every other open file while its holder
// lives, whatever its user, and free once the holder ended, however it ended.
#include "platform/files/file_lock.h"

#include "files_fixture.h"
#include "test_support/other_user.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;
using platform::files::FileLock;
using Outcome = FileLock::Outcome;

class FileLockTest : public FilesTest {
 protected:
  std::string Lock() const { return folder_.windows("~MAISONA.LCK"); }
  fs::path Host() const { return folder_.host() / "~MAISONA.LCK"; }
};

TEST_F(FileLockTest, StandsAgainstEveryOtherOpenFileAndGoesWithItsFile) {
  EXPECT_FALSE(FileLock::Held(Lock()));
  std::unique_ptr<FileLock> first;
  ASSERT_EQ(FileLock::Take(Lock(), "12\r\n", first), Outcome::kTaken);
  EXPECT_EQ(folder_.Read("~MAISONA.LCK"), "12\r\n");
  EXPECT_TRUE(FileLock::Held(Lock()));
  std::unique_ptr<FileLock> second;
  EXPECT_EQ(FileLock::Take(Lock(), "13\r\n", second), Outcome::kHeld);
  EXPECT_FALSE(second);
  EXPECT_EQ(folder_.Read("~MAISONA.LCK"), "12\r\n");
  first.reset();
  EXPECT_FALSE(fs::exists(Host()));
  EXPECT_EQ(FileLock::Take(Lock(), "13\r\n", second), Outcome::kTaken);
}

// A file that names a live process, or none, is no lock: only the kernel's is.
TEST_F(FileLockTest, AFileNobodyHoldsIsTakenWhateverItSays) {
  MakeFile("~MAISONA.LCK", std::to_string(getpid()) + "\r\nand more than a lock writes");
  EXPECT_FALSE(FileLock::Held(Lock()));
  std::unique_ptr<FileLock> lock;
  EXPECT_EQ(FileLock::Take(Lock(), "14\r\n", lock), Outcome::kTaken);
  EXPECT_EQ(folder_.Read("~MAISONA.LCK"), "14\r\n");
}

TEST_F(FileLockTest, EndsWithAProcessKilledWhileHoldingIt) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    std::unique_ptr<FileLock> lock;
    const char taken = FileLock::Take(Lock(), "15\r\n", lock) == Outcome::kTaken ? 'y' : 'n';
    if (::write(ready[1], &taken, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  char taken = 0;
  ASSERT_EQ(::read(ready[0], &taken, 1), 1);
  EXPECT_EQ(taken, 'y');
  EXPECT_TRUE(FileLock::Held(Lock()));
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_TRUE(fs::exists(Host()));
  EXPECT_FALSE(FileLock::Held(Lock()));
  std::unique_ptr<FileLock> lock;
  EXPECT_EQ(FileLock::Take(Lock(), "16\r\n", lock), Outcome::kTaken);
  ::close(ready[0]);
  ::close(ready[1]);
}

// Taken without bytes, then let go with Leave: the file stands as it was found, for another
// to take later.
TEST_F(FileLockTest, ALockLeftGoesAndLeavesItsFileAsItWas) {
  MakeFile("~MAISONA.LCK", "4242\r\n");
  std::unique_ptr<FileLock> lock;
  ASSERT_EQ(FileLock::Take(Lock(), lock), Outcome::kTaken);
  EXPECT_TRUE(FileLock::Held(Lock()));
  FileLock::Leave(std::move(lock));
  EXPECT_FALSE(FileLock::Held(Lock()));
  EXPECT_EQ(folder_.Read("~MAISONA.LCK"), "4242\r\n");
  ASSERT_EQ(FileLock::Take(Lock(), lock), Outcome::kTaken);
  lock->Write("18\r\n");
  EXPECT_EQ(folder_.Read("~MAISONA.LCK"), "18\r\n");
}

// A link put under the lock's name is never written through: it is no lock, and goes.
TEST_F(FileLockTest, ALinkUnderItsNameIsNotFollowed) {
  MakeFile("victime.txt", "keep me");
  fs::create_symlink(folder_.host() / "victime.txt", Host());
  std::unique_ptr<FileLock> lock;
  EXPECT_EQ(FileLock::Take(Lock(), "17\r\n", lock), Outcome::kTaken);
  EXPECT_EQ(folder_.Read("victime.txt"), "keep me");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Host())));
  EXPECT_EQ(folder_.Read("~MAISONA.LCK"), "17\r\n");
}

// Another user's lock files: held while their holder lives; once it ended, taken over
// where this user may remove them, and blocked where it may not (a folder with the sticky bit).
TEST_F(FileLockTest, AnotherUsersLockIsHeldWhileItsHolderLivesAndBlockedOnlyWhereItCannotGo) {
  if (!test_support::CanActAsOtherUsers()) GTEST_SKIP() << "only root can act as two users";
  for (const char* sub : {"partage", "collant"}) {
    MakeFolder(sub);
    fs::permissions(folder_.host() / sub, fs::perms::all);
  }
  fs::permissions(folder_.host(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
  fs::permissions(folder_.host() / "collant", fs::perms::all | fs::perms::sticky_bit);
  const auto outcome_as_b = [&](const std::string& path) {
    return test_support::RunAsUser(test_support::kUserB, [&] {
      std::unique_ptr<FileLock> lock;
      return static_cast<int>(FileLock::Take(path, "B\r\n", lock));
    });
  };
  for (const char* sub : {"partage", "collant"}) {
    SCOPED_TRACE(sub);
    const std::string path = folder_.windows(std::string(sub) + "\\~MAISONA.LCK");
    std::unique_ptr<FileLock> held;
    ASSERT_EQ(FileLock::Take(path, "A\r\n", held), Outcome::kTaken);
    EXPECT_EQ(outcome_as_b(path), static_cast<int>(Outcome::kHeld));
    held.reset();
    MakeFile(std::string(sub) + "/~MAISONA.LCK", "an ended holder's");
  }
  EXPECT_EQ(outcome_as_b(folder_.windows("partage\\~MAISONA.LCK")), static_cast<int>(Outcome::kTaken));
  EXPECT_EQ(outcome_as_b(folder_.windows("collant\\~MAISONA.LCK")), static_cast<int>(Outcome::kBlocked));
  EXPECT_EQ(folder_.Read("collant/~MAISONA.LCK"), "an ended holder's");
}

}  // namespace
