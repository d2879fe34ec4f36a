/*
 * Converts between UTF-8 bytes and code points, and counts characters. Decoding takes the length
 * from the lead byte, gathers the continuation bytes, then rejects values that are no valid
 * character; bad input never stops it, but yields a replacement character and moves on by one
 * byte. Encoding appends one to four bytes by the size of the code point. Counting decodes only
 * when the text is not plain ASCII.
 */
#include "platform/ansi/utf8.h"

#include <algorithm>
#include <cstdint>

namespace platform::ansi {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence that starts with this byte, 0 for a byte that starts none.
int SequenceLength(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so they start nothing; that is why the
  // later overlong test needs no two-byte case. Lead bytes above 0xF4 would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<std::uint8_t>(utf8[i]);
    const int length = SequenceLength(lead);
    if (length == 0 || i + length > utf8.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    if (length == 1) {
      out.push_back(lead);
      ++i;
      continue;
    }
    // The shift leaves the payload bits of the lead: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes. For C3 A9, 0xC3 gives 3, and 3 << 6 with 0x29 gives 0xE9.
    char32_t ch = lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      ch = (ch << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && ch < 0x800) || (length == 4 && ch < 0x10000);
    if (!valid || overlong || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
      out.push_back(kReplacement);
      // Only the lead is skipped, so the bytes after it are read afresh: E2 41 42 gives U+FFFD,
      // then "A" and "B".
      ++i;
      continue;
    }
    out.push_back(ch);
    i += length;
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out.push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else if (ch < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t ch : text) AppendUtf8(out, ch);
  return out;
}

std::size_t CharacterCount(std::string_view utf8) { return IsAscii(utf8) ? utf8.size() : DecodeUtf8(utf8).size(); }

bool IsAscii(std::string_view text) {
  // Without the cast, a signed char such as 0xE9 would be negative and pass as ASCII.
  return std::all_of(text.begin(), text.end(), [](char byte) { return static_cast<std::uint8_t>(byte) < 0x80; });
}

}  // namespace platform::ansi
