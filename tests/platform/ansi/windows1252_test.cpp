/*
 * Checks the conversion between Windows-1252 bytes, Unicode and UTF-8. Each of the 256 byte values
 * must come back unchanged, and what the code page cannot hold becomes a question mark.
 */
#include "platform/ansi/windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::ansi::FromUnicode;
using platform::ansi::FromUtf8;
using platform::ansi::ToUnicode;
using platform::ansi::ToUtf8;

std::string EveryByte() {
  std::string bytes;
  // The loop counts in an int, because an 8-bit counter would wrap to 0 after 0xFF and never end.
  for (int code = 0; code <= 0xFF; ++code) bytes.push_back(static_cast<char>(code));
  return bytes;
}

TEST(Windows1252, EveryByteSurvivesARoundTrip) {
  for (int code = 0; code <= 0xFF; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    EXPECT_EQ(FromUnicode(ToUnicode(byte)), byte) << "byte " << code;
  }
  const std::string bytes = EveryByte();
  EXPECT_EQ(FromUtf8(ToUtf8(bytes)), bytes);
  // The first 128 bytes are ASCII, which both encodings write alike.
  const std::string ascii = bytes.substr(0, 0x80);
  EXPECT_EQ(ToUtf8(ascii), ascii);
  EXPECT_EQ(FromUtf8(ascii), ascii);
}

TEST(Windows1252, CharactersOfTheCodePageHaveTheirBytes) {
  struct Case {
    std::string utf8;
    unsigned char byte;
  };
  const Case cases[] = {
      {"é", 0xE9}, {"è", 0xE8}, {"ç", 0xE7}, {"à", 0xE0}, {"ù", 0xF9},  {"É", 0xC9},
      {"€", 0x80}, {"œ", 0x9C}, {"Œ", 0x8C}, {"’", 0x92}, {"…", 0x85},  {"Ÿ", 0x9F},
      {"°", 0xB0}, {"ÿ", 0xFF}, {"A", 0x41}, {"\u0081", 0x81}, {"\u009D", 0x9D},
  };
  for (const Case& c : cases) {
    const std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(FromUtf8(c.utf8), byte) << c.utf8;
    EXPECT_EQ(ToUtf8(byte), c.utf8) << static_cast<int>(c.byte);
  }
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // One question mark stands for one character, not one byte: the two bytes of "α" give a single
  // mark.
  EXPECT_EQ(FromUtf8("été α 日本 \u2603"), "\xE9t\xE9 ? ?? ?");
  EXPECT_FALSE(FromUnicode(U'\u0100').has_value());
  // A byte that is no UTF-8 at all is no character either.
  EXPECT_EQ(FromUtf8("a\xE9z"), "a?z");
}

}  // namespace
