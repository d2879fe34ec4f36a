// Saving a catalogue is crash-safe: the program is killed (SIGKILL) at each write, rename
// and fsync of a save in turn, and the storage file is then the old catalogue or the new
// one, whole, and opens; the other catalogue of the folder is never touched.
//
// The saving program is this test program itself, run again on the test "Saver.DISABLED_Save" with
// (disabled unless asked for) SAVE_CRASH_SUITE naming its suite folder and CATALOGUE_KILL_AT the point to die at
// (test_support/program_hooks.h).

#include "bibliotheque/cls_bibliotheque.h"

#include "platform/app/program_identity.h"
#include "platform/files/fault_point.h"
#include "platform/files/paths.h"
#include "platform/vb/locale.h"
#include "test_support/catalogue_builder.h"
#include "test_support/program_hooks.h"
#include "test_support/scripted_interaction.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using platform::vb::Variant;

constexpr char kSuiteVariable[] = "SAVE_CRASH_SUITE";

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void UseSuite(const fs::path& suite) {
  platform::app::ProgramIdentity identity = platform::app::Identity();
  identity.title = "Gestion des Départements";
  identity.file_name = "DOVRANE";
  identity.product_word = "DOV";
  identity.temp_folder = platform::files::WindowsPath(suite / "TMP") + "\\";
  identity.settings_folder = platform::files::WindowsPath(suite / "PARAMETR") + "\\";
  platform::app::SetIdentity(identity);
  platform::vb::SetDecimalSeparator(',');
}

// Opens the study's catalogue through the library object, adds an element and saves as
// the main window does at closing. Prints the fault-point count before and after the save.
TEST(Saver, DISABLED_Save) {
  const char* suite = std::getenv(kSuiteVariable);
  ASSERT_NE(suite, nullptr);
  test_support::InstallProgramHooks();
  UseSuite(suite);
  test_support::ScriptedInteraction boxes;
  CLS_Bibliotheque library;
  std::unique_ptr<CLS_Bib_ouverture> store;
  std::int32_t type = 9;
  ASSERT_TRUE(library.creation(type, store, platform::files::WindowsPath(fs::path(suite) / "E" / "MAISON.CAT"), "", ""));
  std::int32_t record = 0;
  platform::ui::Node* family = nullptr;
  const Variant code = store->Element_nouveau(std::int16_t{0}, nullptr, family, record);
  Variant name = "NOUVEAU";
  ASSERT_TRUE(store->Element_Sauve(code, 2, name, nullptr, 0));
  std::printf("points %lld", static_cast<long long>(platform::files::FaultPointCalls()));
  ASSERT_TRUE(store->Fichier_base_enregistre(""));
  ASSERT_TRUE(library.Enregistrer(true, ""));
  std::printf(" %lld\n", static_cast<long long>(platform::files::FaultPointCalls()));
}

class SaveCrash : public testing::Test {
 protected:
  SaveCrash() {
    for (const char* sub : {"TMP", "PARAMETR", "E"}) fs::create_directories(folder.host() / sub);
    UseSuite(folder.host());
    test_support::CatalogueBuilder catalogue("DEPARTEMENTS");
    catalogue.Table(1, "T")
        .Property({.number = 1, .type = 1, .width = 2})
        .Property({.number = 2, .type = 8, .width = 10})
        .Record(1, {std::int16_t{1}, "AIN"})
        .Parameter(15, "Liste")
        .Parameter(16, "Département");
    catalogue.WriteContainer(folder.windows("E\\MAISON.CAT"));
    catalogue.WriteContainer(folder.windows("E\\AUTRE.CAT"));
    old_ = folder.Read("E\\MAISON.CAT");
    other_ = folder.Read("E\\AUTRE.CAT");
  }

  // Runs the saver on a fresh copy of the suite; its output, and whether it was killed.
  std::string RunSaver(const fs::path& suite, long kill_at, bool& killed) {
    fs::remove_all(suite);
    fs::copy(folder.host(), suite, fs::copy_options::recursive);
    const fs::path output = suite.string() + ".out";
    const pid_t child = fork();
    if (child == 0) {
      setenv(kSuiteVariable, suite.c_str(), 1);
      if (kill_at > 0) setenv(test_support::kKillAtVariable, std::to_string(kill_at).c_str(), 1);
      if (freopen(output.c_str(), "w", stdout) == nullptr) _exit(126);
      execl("/proc/self/exe", "saver", "--gtest_filter=Saver.DISABLED_Save", "--gtest_also_run_disabled_tests",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!killed) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read(output);
    }
    return Read(output);
  }

  // The catalogue opens in a store of this process.
  void ExpectOpens(const fs::path& file) {
    test_support::ScriptedInteraction boxes;
    CLS_Bib_ouverture store;
    std::string path = platform::files::WindowsPath(file);
    EXPECT_TRUE(store.Fichier_base_ouvre(path, "", false));
  }

  test_support::TempFolder folder;
  std::string old_;
  std::string other_;
};

TEST_F(SaveCrash, EveryKillDuringTheSaveLeavesTheOldOrTheNewCatalogueWhole) {
  const test_support::TempFolder runs_folder;
  const fs::path& runs = runs_folder.host();
  bool killed = false;
  const std::string counts = RunSaver(runs / "whole", 0, killed);
  ASSERT_FALSE(killed);
  long first = 0;
  long last = 0;
  const std::size_t at = counts.find("points ");
  ASSERT_NE(at, std::string::npos) << counts;
  std::istringstream(counts.substr(at + 7)) >> first >> last;
  ASSERT_LT(first, last);
  const std::string saved = Read(runs / "whole" / "E" / "MAISON.CAT");
  ASSERT_NE(saved, old_);

  for (long point = first + 1; point <= last; ++point) {
    SCOPED_TRACE("killed at point " + std::to_string(point));
    const fs::path suite = runs / std::to_string(point);
    RunSaver(suite, point, killed);
    EXPECT_TRUE(killed);
    const std::string after = Read(suite / "E" / "MAISON.CAT");
    EXPECT_TRUE(after == old_ || after == saved);
    EXPECT_EQ(Read(suite / "E" / "AUTRE.CAT"), other_);
    UseSuite(suite);
    ExpectOpens(suite / "E" / "MAISON.CAT");
    UseSuite(folder.host());
    fs::remove_all(suite);
  }
}

}  // namespace
