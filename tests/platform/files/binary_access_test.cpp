/*
 * Checks reading and writing by position, in Binary and Random files, against the exact bytes on
 * disk. Most tests fill a file through the fixture, open it as number 1, then use Put and Get or
 * their text, date and byte forms, and compare with a string built by hand. Positions count from
 * 1, in bytes for Binary and in records for Random, and position 0 goes on where the last access
 * ended. The larger files also check that reads served from memory agree with later writes,
 * including writes made through another file number.
 */
#include "platform/files/binary_access.h"

#include "test_support/expect_error.h"
#include "test_support/file_size_limit.h"
#include "files_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace platform::files;
namespace vb = platform::vb;

// Bytes i % 251 for i from 0: no run repeats at a window's period.
std::string Pattern(std::size_t size) {
  // 251 is prime, so bytes a power of two apart differ: 65536 % 251 is 25. A block taken from the
  // wrong place is therefore noticed.
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 251);
  return bytes;
}

class BinaryAccessTest : public FilesTest {
 protected:
  // The file stays open as number 1, the number the tests then use.
  void OpenData(const std::string& bytes, OpenMode mode = OpenMode::Binary, int record_length = 0) {
    MakeFile("data.bin", bytes);
    Open(folder_.windows("data.bin"), mode, 1, record_length);
  }
};

// Each position is the one before plus the size stored there: 1, 3, 7, 11, 19, 20, 25 and 35, and
// the last two bytes end the file at 36. A date takes ten bytes: a two-byte kind, 7, then the day
// number as a double.
TEST_F(BinaryAccessTest, EveryTypeIsStoredLittleEndianAtItsPosition) {
  OpenData("");
  Put(1, 1, std::int16_t{-2});
  Put(1, 3, std::int32_t{0x01020304});
  Put(1, 7, 1.5f);
  Put(1, 11, -7.5);
  Put(1, 19, std::uint8_t{0xE9});
  PutText(1, 20, "é€", 5);
  PutDate(1, 25, 36418.5);
  PutBytes(1, 35, std::string("\x00\xFF", 2));

  // The lengths are given because these literals contain zero bytes, at which a string built
  // without a length would stop.
  const std::string expected = std::string("\xFE\xFF" "\x04\x03\x02\x01" "\x00\x00\xC0\x3F", 10) +
                               std::string("\x00\x00\x00\x00\x00\x00\x1E\xC0" "\xE9", 9) +
                               "\xE9\x80   " + std::string("\x07\x00\x00\x00\x00\x00\x50\xC8\xE1\x40", 10) +
                               std::string("\x00\xFF", 2);
  EXPECT_EQ(folder_.Read("data.bin"), expected);  // on disk before the file is closed
  EXPECT_EQ(LOF(1), 36);

  std::int16_t i16 = 0;
  std::int32_t i32 = 0;
  float f32 = 0;
  double f64 = 0;
  std::uint8_t u8 = 0;
  Get(1, 1, i16);
  Get(1, 3, i32);
  Get(1, 7, f32);
  Get(1, 11, f64);
  Get(1, 19, u8);
  EXPECT_EQ(i16, -2);
  EXPECT_EQ(i32, 0x01020304);
  EXPECT_EQ(f32, 1.5f);
  EXPECT_EQ(f64, -7.5);
  EXPECT_EQ(u8, 0xE9);
  EXPECT_EQ(GetText(1, 20, 5), "é€   ");
  EXPECT_EQ(GetDate(1, 25), 36418.5);
  EXPECT_EQ(GetBytes(1, 35, 2), std::string("\x00\xFF", 2));
  // The last read ended exactly on the last byte. Eof is set by a read that asks for more than
  // there is, not by reaching the end.
  EXPECT_FALSE(Eof(1));
}

TEST_F(BinaryAccessTest, PositionZeroGoesOnFromTheLastAccess) {
  OpenData("");
  Put(1, 5, std::int16_t{1});
  Put(1, 0, std::int32_t{2});
  PutText(1, 0, "ab", 3);
  // Two bytes at 5, four at 7 and three at 11 leave the next position at 14. Bytes 1 to 4 were
  // never written and are zeros.
  EXPECT_EQ(Seek(1), 14);
  EXPECT_EQ(folder_.Read("data.bin"), std::string("\0\0\0\0\x01\0\x02\0\0\0ab ", 13));

  std::int16_t first = 0;
  std::int32_t second = 0;
  Get(1, 5, first);
  Get(1, 0, second);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(GetText(1, 0, 3), "ab ");

  // A position set by Seek is also where an access at position 0 starts.
  Seek(1, 5);
  Get(1, 0, first);
  EXPECT_EQ(first, 1);
}

TEST_F(BinaryAccessTest, ReadsPastTheEndGiveZerosAndSetEof) {
  OpenData("\x01\x02\x03");
  std::int32_t value = -1;
  Get(1, 2, value);
  // Bytes 2 and 3 of the file are the low half of the value and the missing two count as zeros, so
  // the -1 it held is wholly replaced.
  EXPECT_EQ(value, 0x0302);
  EXPECT_TRUE(Eof(1));

  std::int16_t inside = 0;
  Get(1, 1, inside);
  // Eof speaks of the last read only: one that finds all its bytes clears it again.
  EXPECT_FALSE(Eof(1));

  double far = -1;
  Get(1, 1000, far);
  EXPECT_EQ(far, 0.0);
  // The missing part of a text is zeros, not the spaces that PutText pads with.
  EXPECT_EQ(GetText(1, 3, 3), std::string("\x03\0\0", 3));
  EXPECT_TRUE(Eof(1));
  EXPECT_VB_ERROR(GetDate(1, 50), vb::kTypeMismatch);  // zeros are no date
  EXPECT_EQ(LOF(1), 3);  // reading never grows the file
}

TEST_F(BinaryAccessTest, RandomPositionsAreRecordsOfTheRecordLength) {
  OpenData("", OpenMode::Random, 341);
  Put(1, 3, std::int16_t{5});
  PutText(1, 0, "TEXTE", 255);
  // Record 3 starts after 2 * 341 bytes. The text at position 0 follows the two-byte number inside
  // the same record, and the file ends with the text, not padded to a full record.
  EXPECT_EQ(LOF(1), 2 * 341 + 2 + 255);
  EXPECT_EQ(Seek(1), 3);

  Put(1, 1, std::int16_t{9});
  std::int16_t kind = 0;
  Get(1, 3, kind);
  EXPECT_EQ(kind, 5);
  EXPECT_EQ(GetText(1, 0, 5), "TEXTE");
  Get(1, 1, kind);
  EXPECT_EQ(kind, 9);

  EXPECT_VB_ERROR(Get(1, -1, kind), vb::kBadRecordNumber);
  // Seek takes no 0, although Put and Get accept it as "go on from here".
  EXPECT_VB_ERROR(Seek(1, 0), vb::kBadRecordNumber);
}

TEST_F(BinaryAccessTest, ReadsAnywhereMatchTheFile) {
  const std::string bytes = Pattern(300 * 1024 + 7);
  OpenData(bytes);
  struct Case {
    std::int64_t position;
    std::size_t count;
  };
  // Several cases lie across or next to byte 65536, one reads just the last seven bytes, and the
  // last takes the whole file in one read.
  const Case cases[] = {
      {1, 2},              {65535, 4},          {65537, 10},   {1, 100 * 1024},
      {200 * 1024, 65536}, {300 * 1024 + 1, 7}, {40000, 30000}, {1, 300 * 1024 + 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetBytes(1, c.position, c.count), bytes.substr(c.position - 1, c.count))
        << c.position << " " << c.count;
  }
  // A long run over the end: the file's bytes, then zeros.
  const std::size_t last = 250 * 1024;
  EXPECT_EQ(GetBytes(1, last + 1, 120 * 1024), bytes.substr(last) + std::string(120 * 1024 - (bytes.size() - last), '\0'));
  // A scan record by record, as the table scans read.
  for (std::int64_t offset = 0; offset + 512 <= static_cast<std::int64_t>(bytes.size()); offset += 512) {
    ASSERT_EQ(GetBytes(1, offset + 1, 512), bytes.substr(offset, 512)) << offset;
  }
}

TEST_F(BinaryAccessTest, WritesAreSeenByTheNextReadsOfEveryNumber) {
  std::string expected = Pattern(200 * 1024);
  OpenData(expected);
  std::int32_t value = 0;
  Get(1, 1, value);  // the start of the file is now held in memory
  Put(1, 101, std::int32_t{-5});
  Get(1, 101, value);
  EXPECT_EQ(value, -5);
  // -5 is FB FF FF FF in little-endian order. Position 101 of the file is index 100 of the string,
  // and this shift by one runs through the whole test.
  expected.replace(100, 4, "\xFB\xFF\xFF\xFF");

  // Over the end of what is held in memory, then after the end of the file.
  PutBytes(1, 65535, "ABCD");
  expected.replace(65534, 4, "ABCD");
  EXPECT_EQ(GetBytes(1, 65533, 4), expected.substr(65532, 4));
  // Starts ten bytes beyond the end, so the gap must be filled with zeros.
  PutBytes(1, 200 * 1024 + 11, "END");
  expected.resize(200 * 1024 + 10, '\0');
  expected += "END";
  EXPECT_EQ(GetBytes(1, 1, expected.size()), expected);

  Open(folder_.windows("data.bin"), OpenMode::Binary, 2);
  // Number 2 reads the start before number 1 changes it. If it kept its own copy of those bytes,
  // the next read would still give the old ones.
  EXPECT_EQ(GetBytes(2, 1, 3), expected.substr(0, 3));
  PutBytes(1, 1, "xyz");
  expected.replace(0, 3, "xyz");
  EXPECT_EQ(GetBytes(2, 1, 3), "xyz");
  EXPECT_EQ(folder_.Read("data.bin"), expected);
}

TEST_F(BinaryAccessTest, OnlyBinaryAndRandomFilesAreReadByPosition) {
  MakeFile("text.txt", "abc");
  Open(folder_.windows("text.txt"), OpenMode::Input, 1);
  std::int16_t value = 0;
  EXPECT_VB_ERROR(Get(1, 1, value), vb::kBadFileMode);
  // Number 2 was never opened, which is a different error from a file open in the wrong mode.
  EXPECT_VB_ERROR(Put(2, 1, value), vb::kBadFileNameOrNumber);
}

TEST_F(BinaryAccessTest, DatesAreVariantsOfKindSeven) {
  // The eight bytes after the kind are a sound double, 1.0, so the kind of 5 alone makes this
  // fail.
  OpenData(std::string("\x05\x00\x00\x00\x00\x00\x00\x00\xF0\x3F", 10));
  EXPECT_VB_ERROR(GetDate(1, 1), vb::kTypeMismatch);
}

TEST_F(BinaryAccessTest, TextsAreCutOrPaddedToTheirWidth) {
  OpenData("");
  PutText(1, 1, "abcdef", 3);
  PutText(1, 4, "é", 3);
  PutText(1, 7, "", 2);
  // Three, three and two bytes: the first text is cut, "é" counts as one byte and gets two spaces,
  // and the empty text becomes two spaces.
  EXPECT_EQ(folder_.Read("data.bin"), "abc\xE9    ");
  EXPECT_EQ(GetText(1, 4, 3), "é  ");
}

TEST_F(BinaryAccessTest, AReadOnlyFileIsReadButNotWritten) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
  MakeFile("data.bin", std::string("\x07\x00", 2));
  ::chmod((folder_.host() / "data.bin").c_str(), 0444);
  // Opening succeeds without the right to write; the refusal comes only with the first Put.
  Open(folder_.windows("data.bin"), OpenMode::Binary, 1);
  std::int16_t value = 0;
  Get(1, 1, value);
  EXPECT_EQ(value, 7);
  EXPECT_VB_ERROR(Put(1, 1, value), vb::kPathFileAccessError);
}

// A full disk that takes part of a write: the file keeps the length it had, so that no part
// of a record stands at its end, and the bytes before it are as they were.
TEST_F(BinaryAccessTest, APutThatFindsNoRoomLeavesTheFileAsLongAsItWas) {
  OpenData("abcdef");
  {
    // Six bytes are there and twelve more are asked for, so only four fit under the limit and the
    // write can be carried out in part. The limit ends with this block, before the checks.
    const test_support::FileSizeLimit plein(10);
    EXPECT_VB_ERROR(PutBytes(1, 7, std::string(12, 'x')), vb::kDiskFull);
  }
  EXPECT_EQ(LOF(1), 6);
  EXPECT_EQ(GetBytes(1, 1, 6), "abcdef");
  // The file is read again after Close, so that nothing held back can reach it later unnoticed.
  Close(1);
  EXPECT_EQ(folder_.Read("data.bin"), "abcdef");
}

}  // namespace
