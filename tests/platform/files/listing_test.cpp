/*
 * Checks how names in a folder are matched, sorted and handed out, as a whole list by DirList and
 * one at a time by Dir, with NameMatches as the test for a single name. The three must agree on
 * wildcards and on ignoring case. Kill and MakeFile change the folder between listings, to show
 * that the answers follow.
 */
#include "platform/files/listing.h"

#include "platform/files/file_system.h"

#include "files_fixture.h"

#include <vector>

namespace {

using namespace platform::files;
using Names = std::vector<std::string>;

class ListingTest : public FilesTest {
 protected:
  void SetUp() override {
    // Mixed case, a name without an extension, a hidden file and a folder named like a file: each
    // tells apart two rules of matching.
    for (const char* name : {"Beta.CAT", "alpha.cat", "Gamma.txt", "~TRA1.CNC", "~tra22.cnc",
                             "README", ".hidden.cat", "Sub.cat/inner.cat"}) {
      MakeFile(name);
    }
    MakeFolder("PARAMETR");
  }
};

TEST_F(ListingTest, MatchesWildcardsWithoutRegardToCaseSortedByName) {
  struct Case {
    std::string pattern;
    int attributes;
    Names expected;
  };
  // kDirectory adds folders to the files and does not select them alone. A question mark takes
  // exactly one character, so ~tra?.cnc leaves out ~tra22.cnc, while *.* also takes README, which
  // has no dot. Sorting ignores case: by byte value Beta.CAT would come before alpha.cat.
  const Case cases[] = {
      {"*.cat", kNormal, {"alpha.cat", "Beta.CAT"}},
      {"*.CAT", kDirectory, {"alpha.cat", "Beta.CAT", "Sub.cat"}},
      {"BETA.cat", kNormal, {"Beta.CAT"}},
      {"~tra?.cnc", kNormal, {"~TRA1.CNC"}},
      {"~*.CNC", kNormal, {"~TRA1.CNC", "~tra22.cnc"}},
      {"*a*.*t", kNormal, {"alpha.cat", "Beta.CAT", "Gamma.txt"}},
      {"*.*", kNormal, {"alpha.cat", "Beta.CAT", "Gamma.txt", "README", "~TRA1.CNC", "~tra22.cnc"}},
      {"", kNormal, {"alpha.cat", "Beta.CAT", "Gamma.txt", "README", "~TRA1.CNC", "~tra22.cnc"}},
      {"parametr", kDirectory, {"PARAMETR"}},
      {"parametr", kNormal, {}},
      {"?", kNormal, {}},
      {".hidden.cat", kNormal, {}},
      {"sub.cat", kNormal, {}},
      {"SUB.CAT\\INNER.cat", kNormal, {"inner.cat"}},
      {"missing\\inner.cat", kNormal, {}},
      {"sub.CAT\\*.cat", kNormal, {"inner.cat"}},
      {"missing\\*.cat", kDirectory, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DirList(folder_.windows(c.pattern), c.attributes), c.expected) << c.pattern;
  }
}

// The names of one listing, sorted by pattern, are those each pattern's own listing gives.
TEST_F(ListingTest, NamesOfOneListingMatchAsTheirOwnListingWould) {
  const Names every = DirList(folder_.windows("*"));
  for (const char* pattern : {"*.cat", "~tra?.cnc", "~*.CNC", "*a*.*t", "*.*", "readme.*", "?"}) {
    Names matching;
    for (const std::string& name : every) {
      // Names are kept in the order of the full listing, so the comparison below checks the order
      // as well as the choice.
      if (NameMatches(name, pattern)) matching.push_back(name);
    }
    EXPECT_EQ(matching, DirList(folder_.windows(pattern))) << pattern;
  }
}

TEST_F(ListingTest, NameWithoutWildcardsFindsAFileMadeAfterItsFolderWasRead) {
  // This first look reads the folder while the file is absent. An answer remembered from it would
  // make the next look fail.
  EXPECT_EQ(DirList(folder_.windows("late.cat")), Names{});
  MakeFile("late.cat");
  EXPECT_EQ(DirList(folder_.windows("late.cat")), Names{"late.cat"});
  Kill(folder_.windows("late.cat"));
  EXPECT_EQ(DirList(folder_.windows("late.cat")), Names{});
}

TEST_F(ListingTest, DirGoesOnThroughTheSameListing) {
  EXPECT_EQ(Dir(folder_.windows("*.cat")), "alpha.cat");
  // Without a pattern, Dir goes on from the listing that the last call with a pattern began. That
  // place is kept between calls, and a new pattern starts another listing.
  EXPECT_EQ(Dir(), "Beta.CAT");
  EXPECT_EQ(Dir(), "");
  EXPECT_EQ(Dir(), "");
  EXPECT_EQ(Dir(folder_.windows("nothing*")), "");
  EXPECT_EQ(Dir(folder_.windows("no folder\\*.*")), "");
}

}  // namespace
