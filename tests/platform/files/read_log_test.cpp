// The read log counts the bytes that reach the process from its files, and only those.

#include "files_fixture.h"

#include "platform/files/binary_access.h"
#include "platform/files/file_system.h"
#include "platform/files/file_table.h"
#include "platform/files/read_log.h"
#include "platform/files/sequential.h"

#include <cstdint>
#include <filesystem>
#include <string>

using namespace platform::files;

namespace {

using ReadLogTest = FilesTest;

TEST_F(ReadLogTest, AnInputFileIsReadOnceWholeAtOpeningAndItsLinesCostNoMore) {
  const std::string text = "first line\r\nsecond line\r\n";
  MakeFile("LISTE.TXT", text);
  // The log only grows and other tests may have added to it, so the count is compared with its
  // value just before the opening.
  const std::uint64_t before = BytesReadSoFar();
  const std::int16_t number = FreeFile();
  Open(folder_.windows("LISTE.TXT"), OpenMode::Input, number);
  // The text is 25 bytes, 12 for the first line and 13 for the second with their line ends, and
  // they are counted before a line is asked for.
  EXPECT_EQ(BytesReadSoFar() - before, text.size());
  EXPECT_EQ(LineInput(number), "first line");
  EXPECT_EQ(LineInput(number), "second line");
  Close(number);
  EXPECT_EQ(BytesReadSoFar() - before, text.size());
}

// A field read near the end of a large file costs a buffer's worth, not the file.
TEST_F(ReadLogTest, AFieldOfALargeBinaryFileCostsABoundedRead) {
  MakeFile("GRAND.CNC");
  const std::uintmax_t size = std::uintmax_t{64} << 20;
  std::filesystem::resize_file(folder_.host() / "GRAND.CNC", size);
  const std::uint64_t before = BytesReadSoFar();
  const std::int16_t number = FreeFile();
  Open(folder_.windows("GRAND.CNC"), OpenMode::Binary, number);
  std::int16_t value = 7;
  // Positions count from one, so size - 1 is the last byte but one and the two-byte value ends
  // exactly at the end of the file. The grown part of the file reads as zeros, so the 7 must give
  // way to 0.
  Get(number, static_cast<std::int64_t>(size) - 1, value);
  Close(number);
  EXPECT_EQ(value, 0);
  EXPECT_GE(BytesReadSoFar() - before, 2U);
  EXPECT_LT(BytesReadSoFar() - before, std::uint64_t{1} << 20);
}

TEST_F(ReadLogTest, WritingAndAskingAFilesLengthReadNothing) {
  const std::uint64_t before = BytesReadSoFar();
  const std::int16_t number = FreeFile();
  Open(folder_.windows("SORTIE.TXT"), OpenMode::Output, number);
  Print(number, {std::string("a line")});
  Close(number);
  // Six characters and the CR LF that Print adds make 8 bytes.
  EXPECT_EQ(FileLen(folder_.windows("SORTIE.TXT")), 8);
  EXPECT_EQ(BytesReadSoFar(), before);
}

}  // namespace
