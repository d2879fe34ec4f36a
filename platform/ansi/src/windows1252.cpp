/*
 * Converts text between Windows-1252 and UTF-8 by way of single Unicode characters. Pure ASCII
 * input is returned as a copy; other text goes through ToUnicode or FromUnicode one character at a
 * time. Those two share one table for the codes 0x80 to 0x9F, and elsewhere code and character are
 * the same number.
 */
#include "platform/ansi/windows1252.h"

#include "platform/ansi/utf8.h"

#include <array>

namespace platform::ansi {
namespace {

// Characters of the codes 0x80 to 0x9F; the undefined codes keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char32_t ToUnicode(std::uint8_t code) {
  if (code >= 0x80 && code <= 0x9F) return kHighControls[code - 0x80];
  return code;
}

// Looks the character up by value: U+20AC stands at index 0 and gives 0x80. U+0080 is not in the
// table and gives nothing, while U+0081 gives 0x81.
std::optional<std::uint8_t> FromUnicode(char32_t ch) {
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<std::uint8_t>(ch);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == ch) return static_cast<std::uint8_t>(0x80 + i);
  }
  return std::nullopt;
}

std::string ToUtf8(std::string_view windows1252) {
  // Plain ASCII, most texts, reads the same in both.
  if (IsAscii(windows1252)) return std::string(windows1252);
  std::string out;
  out.reserve(windows1252.size());
  for (char byte : windows1252) AppendUtf8(out, ToUnicode(static_cast<std::uint8_t>(byte)));
  return out;
}

std::string FromUtf8(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  // A character without a code becomes '?', so converting back cannot restore it.
  for (char32_t ch : DecodeUtf8(utf8)) out.push_back(static_cast<char>(FromUnicode(ch).value_or('?')));
  return out;
}

}  // namespace platform::ansi
