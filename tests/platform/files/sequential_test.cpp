/*
 * Checks the text form of sequential files in both directions: the exact bytes that Write and
 * Print leave in a file, and the items and lines that Input and LineInput take from one. The
 * fixture does its work on file number 1, either writing a file and returning its bytes or
 * preparing a file and leaving it open for reading. One test joins the two directions, and the
 * last one checks the errors for a wrong mode or an unopened number.
 */
#include "platform/files/sequential.h"

#include "test_support/expect_error.h"
#include "files_fixture.h"
#include "platform/vb/dates.h"

#include <functional>
#include <vector>

namespace {

using namespace platform::files;
namespace vb = platform::vb;
using vb::Variant;

class SequentialTest : public FilesTest {
 protected:
  // The file is closed before its bytes are read back, which also frees number 1 for the next
  // opening.
  std::string Written(const std::function<void(std::int16_t)>& write) {
    Open(folder_.windows("out.txt"), OpenMode::Output, 1);
    write(1);
    Close(1);
    return folder_.Read("out.txt");
  }
  // Number 1 stays open for the caller, who must close it before calling this again, as the loop
  // over the cases does.
  void OpenInput(const std::string& bytes) {
    MakeFile("in.txt", bytes);
    Open(folder_.windows("in.txt"), OpenMode::Input, 1);
  }
};

TEST_F(SequentialTest, WriteGivesEachKindItsForm) {
  const std::string line = Written([](std::int16_t n) {
    // Numbers get no padding and 0.5 loses its zero, an empty Variant leaves nothing between its
    // commas, and a date shows its time when it has one.
    Write(n, {"AIN", std::int16_t{12}, std::int32_t{-70000}, -1.5, 0.5, 2.5f, std::uint8_t{7}, true, false,
              Variant::Null(), Variant(), Variant::Date(vb::DateSerial(1999, 9, 15)),
              Variant::Date(vb::DateSerial(2024, 1, 2) + vb::TimeSerial(12, 30, 5)), "a,b"});
    // An empty list still writes a line end, hence the second CR LF in the expected text.
    Write(n, {});
  });
  EXPECT_EQ(line,
            "\"AIN\",12,-70000,-1.5,.5,2.5,7,#TRUE#,#FALSE#,#NULL#,,#1999-09-15#,"
            "#2024-01-02 12:30:05#,\"a,b\"\r\n\r\n");
}

TEST_F(SequentialTest, PrintPutsItemsOneAfterTheOther) {
  const std::string text = Written([](std::int16_t n) {
    // A number is followed by a blank and has a blank or a minus sign before it: 1 gives " 1 " and
    // -2.5 gives "-2.5 ". Text gets no blanks, and the empty Variant adds nothing.
    Print(n, {"Total:", std::int16_t{1}, "x", -2.5, true, Variant()});
    // The false keeps the line end back, so the next Print continues on the same line.
    Print(n, {"no end"}, false);
    Print(n, {" and more"});
  });
  EXPECT_EQ(text, "Total: 1 x-2.5 True\r\nno end and more\r\n");
}

TEST_F(SequentialTest, InputReadsItemsAsTheLanguageDoes) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> items;
  };
  // In the settings case the file holds the single byte E8 for the accented letter, while the
  // expected item is in the encoding of this source.
  const std::vector<Case> cases = {
      {"quoted items keep their commas", "\"a,b\",\"c\"\r\n", {"a,b", "c"}},
      {"unquoted items are trimmed", "  12 , x y \t,z\r\n", {"12", "x y", "z"}},
      {"an empty item between commas", "a,,b\r\n", {"a", "", "b"}},
      {"lines ended by LF alone", "a\nb\n\"c\"\n", {"a", "b", "c"}},
      {"the settings file format",
       "\"[Param\xE8trage]\",\"Version 1.0\"\r\n\";1;0;\"\r\n\"[CONFIG]\"\r\n",
       {"[Paramètrage]", "Version 1.0", ";1;0;", "[CONFIG]"}},
      {"what follows a closing quote is dropped", "\"ab\"cd,e", {"ab", "e"}},
      {"a quote never closed runs to the end", "\"abc", {"abc"}},
      {"a last line without its end", "x,y", {"x", "y"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenInput(c.bytes);
    for (const std::string& expected : c.items) {
      // Eof is asked before each item and again after the last, so reading an item must also
      // consume the comma or line end behind it; otherwise a final CR LF would look like one more
      // item.
      ASSERT_FALSE(Eof(1));
      EXPECT_EQ(Input(1), expected);
    }
    EXPECT_TRUE(Eof(1));
    EXPECT_VB_ERROR(Input(1), vb::kInputPastEndOfFile);
    Close(1);
  }
}

TEST_F(SequentialTest, LineInputAcceptsCrLfAndLf) {
  OpenInput("one, \"two\"\r\n\nthree\nfour\r\n");
  // The four lines take 12, 1, 6 and 6 bytes with their own line ends, 25 together.
  EXPECT_EQ(LOF(1), 25);
  EXPECT_EQ(LineInput(1), "one, \"two\"");
  // Twelve bytes are consumed, CR LF included, and positions count from one, so the next byte is
  // number 13.
  EXPECT_EQ(Seek(1), 13);
  EXPECT_EQ(LineInput(1), "");
  EXPECT_EQ(LineInput(1), "three");
  EXPECT_EQ(LineInput(1), "four");
  EXPECT_TRUE(Eof(1));
  EXPECT_VB_ERROR(LineInput(1), vb::kInputPastEndOfFile);
}

TEST_F(SequentialTest, WhatWriteWritesInputReadsBack) {
  Written([](std::int16_t n) {
    Write(n, {"[Catalogue des départements]", "Version 1.0"});
    Write(n, {";8;Bibliothèque Standard;"});
    Write(n, {std::int16_t{61}, 12.25});
  });
  Open(folder_.windows("out.txt"), OpenMode::Input, 1);
  // Numbers come back as text, and the semicolons inside an item do not divide it.
  for (const char* item : {"[Catalogue des départements]", "Version 1.0", ";8;Bibliothèque Standard;", "61", "12.25"}) {
    EXPECT_EQ(Input(1), item);
  }
  EXPECT_TRUE(Eof(1));
}

TEST_F(SequentialTest, EachOperationNeedsItsMode) {
  OpenInput("x\r\n");
  EXPECT_VB_ERROR(Write(1, {"x"}), vb::kBadFileMode);
  EXPECT_VB_ERROR(Print(1, {"x"}), vb::kBadFileMode);
  Open(folder_.windows("data.bin"), OpenMode::Binary, 2);
  EXPECT_VB_ERROR(Print(2, {"x"}), vb::kBadFileMode);
  EXPECT_VB_ERROR(LineInput(2), vb::kBadFileMode);
  Open(folder_.windows("out.txt"), OpenMode::Output, 3);
  EXPECT_VB_ERROR(Input(3), vb::kBadFileMode);
  // Number 4 was never opened, which is a different error from a file open in the wrong mode.
  EXPECT_VB_ERROR(Input(4), vb::kBadFileNameOrNumber);
}

}  // namespace
