// Taking a name in a shared folder by creating its file exclusively.

#include "platform/files/file_system.h"

#include "files_fixture.h"
#include "test_support/expect_error.h"

#include <gtest/gtest.h>

namespace {

class CreateNew : public FilesTest {};

TEST_F(CreateNew, TakesAFreeNameOnceAndNeverOneThatExistsWhateverItsCase) {
  MakeFile("~dovimp1.000", "garde");
  // The file on disk has its name in small letters and the one asked for is in capitals: they
  // count as the same name, so it is not free.
  EXPECT_FALSE(platform::files::CreateNew(folder_.windows("~DOVIMP1.000")));
  EXPECT_TRUE(platform::files::CreateNew(folder_.windows("~DOVIMP2.000")));
  EXPECT_FALSE(platform::files::CreateNew(folder_.windows("~DOVIMP2.000")));
  EXPECT_EQ(std::filesystem::file_size(folder_.host() / "~DOVIMP2.000"), 0U);
  // The refused attempt must not have emptied the file that was there.
  std::ifstream existant(folder_.host() / "~dovimp1.000");
  std::string contenu;
  existant >> contenu;
  EXPECT_EQ(contenu, "garde");
}

TEST_F(CreateNew, AMissingFolderIsAnError) {
  // False means only that the name is taken; a folder that does not exist raises an error instead.
  EXPECT_VB_ERROR(platform::files::CreateNew(folder_.windows("ABSENT\\X.000")), 76);
}

}  // namespace
