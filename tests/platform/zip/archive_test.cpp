/*
 * Tests extraction with real archives that WriteZip builds in a temporary folder. Each test writes
 * a zip, opens it, extracts into an empty or prepared folder and then looks at the disk as well as
 * at the result and the error text. Refused means that an entry's name or kind, or a link already
 * on disk, rules the archive out, while Failed means that it couldn't be read.
 */
#include "platform/zip/archive.h"

#include "test_support/temp_folder.h"
#include "test_zip/zip_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::zip::Archive;
using platform::zip::Extraction;
using test_zip::ZipEntry;

// Includes zero, line feed and carriage return, which would be lost or changed if the content were
// handled as a C string or in text mode.
std::string EveryByte() {
  std::string bytes;
  // The counter is an int because an 8-bit one could never reach 256.
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  return bytes;
}

// A file that can't be opened reads as an empty string.
std::string ReadHost(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every path under `folder`, relative to it.
std::set<std::string> Tree(const fs::path& folder) {
  std::set<std::string> names;
  // The iterator doesn't follow links to folders, so a link is listed but not what lies behind it.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    names.insert(fs::relative(entry.path(), folder).string());
  }
  return names;
}

// An archive at <temp>/a.zip and an empty extraction folder <temp>/out.
class ArchiveTest : public testing::Test {
 protected:
  void SetUp() override { fs::create_directory(out()); }
  fs::path zip() const { return temp_.host() / "a.zip"; }
  fs::path out() const { return temp_.host() / "out"; }

  // Declared before the archive, so it is destroyed after it and the folder outlives the open zip.
  test_support::TempFolder temp_;
  Archive archive_;
};

TEST_F(ArchiveTest, ExtractsEveryEntryWithItsBytesAndFolders) {
  test_zip::WriteZip(zip(), {{"DON1.CNC", EveryByte()},
                             {"vide.txt", ""},
                             {"sous/", "", ZipEntry::Kind::Folder},
                             {"sous/dossier/été.bmp", "image"}});
  // Extraction must replace this file entirely; overwriting only its start would leave a tail of
  // the old text. The temporary stream closes at the end of the statement, so the content is on
  // disk by then.
  std::ofstream(out() / "DON1.CNC") << "an older and much longer content than the new one";

  ASSERT_TRUE(archive_.Open(zip())) << archive_.LastErrorAsText();
  // The folder entry counts too.
  EXPECT_EQ(archive_.TotalFiles(), 4);
  ASSERT_EQ(archive_.ExtractAll(out()), Extraction::Done) << archive_.LastErrorAsText();

  EXPECT_EQ(ReadHost(out() / "DON1.CNC"), EveryByte());
  EXPECT_EQ(ReadHost(out() / "vide.txt"), "");
  EXPECT_EQ(ReadHost(out() / "sous/dossier/été.bmp"), "image");
  EXPECT_STREQ(archive_.LastErrorAsText(), "");
  archive_.Close();
  EXPECT_EQ(archive_.TotalFiles(), 0);
}

struct UnsafeEntry {
  const char* label;
  ZipEntry entry;
  std::string reported;  // the name as the error text shows it
};

TEST_F(ArchiveTest, RefusesTheWholeArchiveForAnUnsafeEntryAndWritesNothing) {
  const UnsafeEntry cases[] = {
      {"climbs out", {"../x", "escaped"}, "../x"},
      {"climbs out from a subfolder", {"a/../../x", "escaped"}, "a/../../x"},
      {"absolute", {"/tmp/catalogue-zip-absolute", "escaped"}, "/tmp/catalogue-zip-absolute"},
      {"drive", {"C:x", "escaped"}, "C:x"},
      {"backslashes", {"..\\x", "escaped"}, "..\\x"},
      {"dot component", {"a/./x", "escaped"}, "a/./x"},
      {"empty component", {"a//x", "escaped"}, "a//x"},
      {"control character", {"a\x01", "escaped"}, "a\u263a"},  // read as code page 437
      {"symbolic link", {"lien", "/etc/passwd", ZipEntry::Kind::Link}, "lien"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(out());
    fs::create_directory(out());
    // The good entry comes first, so code that checked each entry only when its turn came would
    // already have written it. An empty output folder shows that all entries are checked
    // beforehand.
    test_zip::WriteZip(zip(), {{"bon.txt", "good"}, c.entry});
    ASSERT_TRUE(archive_.Open(zip())) << archive_.LastErrorAsText();

    EXPECT_EQ(archive_.ExtractAll(out()), Extraction::Refused);

    EXPECT_TRUE(Tree(out()).empty());
    // Looks one level up as well, where "../x" would land.
    EXPECT_EQ(Tree(temp_.host()), (std::set<std::string>{"a.zip", "out"}));
    EXPECT_FALSE(fs::exists("/tmp/catalogue-zip-absolute"));
    EXPECT_NE(std::string(archive_.LastErrorAsText()).find(c.reported), std::string::npos)
        << archive_.LastErrorAsText();
  }
}

TEST_F(ArchiveTest, RefusesAnEntryThatALinkInTheFolderWouldLeadOutside) {
  const fs::path outside = temp_.host() / "outside";
  fs::create_directory(outside);
  // The entry name "lien/x" is harmless in itself. Only the link on disk would lead it elsewhere,
  // so checking names alone isn't enough.
  fs::create_directory_symlink(outside, out() / "lien");
  test_zip::WriteZip(zip(), {{"lien/x", "escaped"}});
  ASSERT_TRUE(archive_.Open(zip()));

  EXPECT_EQ(archive_.ExtractAll(out()), Extraction::Refused);

  EXPECT_TRUE(fs::is_empty(outside));
}

TEST_F(ArchiveTest, ReportsAnArchiveThatCannotBeRead) {
  EXPECT_FALSE(archive_.Open(temp_.host() / "missing.zip"));
  EXPECT_NE(std::string(archive_.LastErrorAsText()), "");

  std::ofstream(zip()) << "not a zip at all";
  EXPECT_FALSE(archive_.Open(zip()));
  EXPECT_NE(std::string(archive_.LastErrorAsText()), "");

  // A failed Open leaves no archive open, hence the fixed message here instead of a second read
  // error.
  EXPECT_EQ(archive_.ExtractAll(out()), Extraction::Failed);
  EXPECT_STREQ(archive_.LastErrorAsText(), "Aucune archive n'est ouverte.");
}

TEST_F(ArchiveTest, LeavesNoPartFileOfAnEntryWhoseBytesAreDamaged) {
  const std::string content(5000, 'k');
  test_zip::WriteZip(zip(), {{"abime.bin", content}});
  std::string bytes = ReadHost(zip());
  // WriteZip stores the content uncompressed, so it can be found in the file. Changing one byte in
  // the middle leaves all lengths and the directory intact: Open succeeds and the damage appears
  // only while extracting.
  bytes[bytes.find(content) + 2500] = 'X';  // the stored CRC no longer matches
  std::ofstream(zip(), std::ios::binary | std::ios::trunc) << bytes;
  ASSERT_TRUE(archive_.Open(zip()));

  EXPECT_EQ(archive_.ExtractAll(out()), Extraction::Failed);

  EXPECT_TRUE(Tree(out()).empty());
  EXPECT_NE(std::string(archive_.LastErrorAsText()).find("abime.bin"), std::string::npos);
}

}  // namespace
