/*
 * Checks how the identity of the running program is filled from the arguments that main receives:
 * the folder, the name and the date come from the program's path, and the command line from the
 * remaining arguments. The fixture turns a list of strings into such arguments and sets some
 * profile values beforehand, so that a test can see them survive. Program files are made in a
 * temporary folder, with a fixed time where the date matters.
 */
#include "platform/process/running_program.h"

#include "platform/files/paths.h"
#include "platform/vb/dates.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/time.h>

#include <cmath>
#include <ctime>
#include <filesystem>

namespace {

using platform::app::ProgramIdentity;
using platform::process::FillFromRunningProgram;

// Sets a file's last change to a local time.
void SetLocalTime(const std::filesystem::path& file, int year, int month, int day, int hour) {
  std::tm local{};
  // A tm counts years from 1900 and months from zero, so March 2001 is stored as 101 and 2.
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  // A negative value lets mktime find out whether summer time applied on that day.
  local.tm_isdst = -1;
  // The two entries are the last access and the last change.
  const timeval times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
  ASSERT_EQ(utimes(file.c_str(), times), 0);
}

class RunningProgramTest : public testing::Test {
 protected:
  ProgramIdentity Fill(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv;
    for (const auto& argument : arguments) argv.push_back(argument.c_str());
    // As in main, a null pointer follows the arguments and is not part of their count. The
    // pointers refer to the caller's strings, which outlive the call.
    argv.push_back(nullptr);
    ProgramIdentity identity;
    identity.title = "Gestion des Départements";
    identity.product_word = "Departements";
    identity.version_revision = 16;
    FillFromRunningProgram(identity, static_cast<int>(arguments.size()), argv.data());
    return identity;
  }

  test_support::TempFolder suite_;
};

TEST_F(RunningProgramTest, TakesFolderNameDateAndCommandLineFromTheProgramFile) {
  suite_.Write("DOVRANE.EXE", "program");
  SetLocalTime(suite_.host() / "DOVRANE.EXE", 2001, 3, 5, 14);

  const auto identity =
      Fill({(suite_.host() / "DOVRANE.EXE").string(), "C:\\E\\PAROIS.CAT;Catalogue; E1;"});
  EXPECT_EQ(identity.folder, suite_.windows());
  EXPECT_EQ(identity.file_name, "DOVRANE");
  ASSERT_TRUE(identity.file_date);
  // A date is a number of days with the time of day as its fraction, so rounding down leaves the
  // day alone.
  EXPECT_EQ(std::floor(*identity.file_date), platform::vb::DateSerial(2001, 3, 5));
  EXPECT_EQ(identity.command_line, "C:\\E\\PAROIS.CAT;Catalogue; E1;");
  // What the profile gave stays.
  EXPECT_EQ(identity.title, "Gestion des Départements");
  EXPECT_EQ(identity.product_word, "Departements");
  EXPECT_EQ(identity.version_revision, 16);
}

TEST_F(RunningProgramTest, KeepsTheSuiteNameItWasStartedAsAndJoinsSeveralArguments) {
  suite_.Write("bin/dovrane", "program");
  std::filesystem::create_symlink(suite_.host() / "bin" / "dovrane", suite_.host() / "HEXOLAR.EXE");

  const auto identity = Fill({(suite_.host() / "HEXOLAR.EXE").string(), "RIEN", "", "x"});
  EXPECT_EQ(identity.file_name, "HEXOLAR");
  // Folder and name are those of the link. Following it would have given the bin folder and the
  // name in lower case.
  EXPECT_EQ(identity.folder, suite_.windows());
  // Arguments are joined by one blank each, and the empty one counts as well, which leaves two
  // blanks in a row.
  EXPECT_EQ(identity.command_line, "RIEN  x");

  EXPECT_EQ(Fill({(suite_.host() / "HEXOLAR.EXE").string()}).command_line, "");
}

TEST_F(RunningProgramTest, AProgramFileThatIsGoneHasNoDate) {
  // The file was never written; its name is still taken from the path.
  const auto identity = Fill({(suite_.host() / "MISTREL.EXE").string()});
  EXPECT_EQ(identity.file_name, "MISTREL");
  EXPECT_FALSE(identity.file_date);
}

}  // namespace
