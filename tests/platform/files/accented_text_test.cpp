// Texts of the program are UTF-8; every text path to disk writes Windows-1252.

#include "files_fixture.h"
#include "platform/files/binary_access.h"
#include "platform/files/file_system.h"
#include "platform/files/sequential.h"

#include <functional>
#include <vector>

namespace {

using namespace platform::files;

// These five characters take eleven bytes in UTF-8 and five in Windows-1252. The last two have
// codes 0x80 and 0x9C, which Latin-1 does not give to them, so a plain Latin-1 conversion would
// fail too.
const std::string kAccented = "éèç€œ";
const std::string kAccentedBytes = "\xE9\xE8\xE7\x80\x9C";

using AccentedTextTest = FilesTest;

TEST_F(AccentedTextTest, EveryTextPathWritesWindows1252) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> write;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"Write #",
       [](const std::string& path) {
         Open(path, OpenMode::Output, 1);
         Write(1, {kAccented});
         Close(1);
       },
       "\"" + kAccentedBytes + "\"\r\n"},
      {"Print #",
       [](const std::string& path) {
         Open(path, OpenMode::Append, 1);
         Print(1, {kAccented});
         Close(1);
       },
       kAccentedBytes + "\r\n"},
      {"PutText",
       [](const std::string& path) {
         Open(path, OpenMode::Binary, 1);
         // The width counts bytes on disk, not UTF-8 bytes: five for the text, then two spaces to
         // make seven.
         PutText(1, 1, kAccented, 7);
         Close(1);
       },
       kAccentedBytes + "  "},
      {"PutText in a random record",
       [](const std::string& path) {
         Open(path, OpenMode::Random, 1, 6);
         // With records of 6 bytes, record 2 starts at byte 7. Record 1 was never written and
         // reads as six zeros; the text fills five bytes of its record and one space the sixth.
         PutText(1, 2, kAccented, 6);
         Close(1);
       },
       std::string(6, '\0') + kAccentedBytes + " "},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Each case has a file of its own, so the Append case starts from nothing.
    const std::string name = "text" + std::to_string(i) + ".txt";
    cases[i].write(folder_.windows(name));
    EXPECT_EQ(folder_.Read(name), cases[i].bytes) << cases[i].name;
  }
}

TEST_F(AccentedTextTest, EveryTextPathReadsWindows1252) {
  MakeFile("text.txt", "\"" + kAccentedBytes + "\"\r\n" + kAccentedBytes + "\r\n");
  Open(folder_.windows("text.txt"), OpenMode::Input, 1);
  // Input takes the quotes off and uses up the line end, which leaves the second line whole for
  // LineInput.
  EXPECT_EQ(Input(1), kAccented);
  EXPECT_EQ(LineInput(1), kAccented);
  Open(folder_.windows("text.txt"), OpenMode::Binary, 2);
  // Position 2 steps over the opening quote, and the count of 5 is again in bytes on disk.
  EXPECT_EQ(GetText(2, 2, 5), kAccented);
}

TEST_F(AccentedTextTest, FileCopyKeepsEveryByte) {
  std::string every_byte;
  // All 256 values are there, among them zero, line ends and codes that Windows-1252 leaves
  // undefined, so a copy made through the text conversion would show.
  for (int code = 0; code <= 0xFF; ++code) every_byte.push_back(static_cast<char>(code));
  MakeFile("source.bin", every_byte);
  FileCopy(folder_.windows("source.bin"), folder_.windows("copy.bin"));
  EXPECT_EQ(folder_.Read("copy.bin"), every_byte);
}

}  // namespace
