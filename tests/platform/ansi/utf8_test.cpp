/*
 * Checks the conversion between UTF-8 bytes and code points in both directions, and the counting
 * of characters. Malformed input does not fail: it decodes to U+FFFD.
 */
#include "platform/ansi/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::ansi::CharacterCount;
using platform::ansi::DecodeUtf8;
using platform::ansi::EncodeUtf8;

TEST(Utf8, DecodesEachSequenceLength) {
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), U"a\u00E9\u20AC\U0001F600");
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string characters;
  };
  // Each rejected byte gives its own U+FFFD, and decoding resumes at the next one, so the "a"
  // after a cut sequence survives.
  const Case cases[] = {
      {"lone continuation byte", "a\x80z", U"a\uFFFDz"},
      {"truncated sequence", "\xE2\x82", U"\uFFFD\uFFFD"},
      {"sequence cut by an ASCII byte", "\xC3" "a", U"\uFFFDa"},
      {"overlong encoding", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"overlong three-byte encoding", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
      {"surrogate half", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.characters) << c.name;
}

TEST(Utf8, EncodingAndDecodingAreInverse) {
  // These are the first and last code points of each encoded length: 0x7F takes one byte, 0x80
  // two, 0x800 three and 0x10000 four.
  const std::u32string text = {0x0, 0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF};
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
}

TEST(Utf8, CountsCharactersNotBytes) {
  EXPECT_EQ(CharacterCount("Fréjus €"), 8u);
  EXPECT_EQ(CharacterCount(""), 0u);
}

}  // namespace
