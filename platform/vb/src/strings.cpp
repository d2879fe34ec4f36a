/*
 * Provides the VB string functions on UTF-8 text, with positions that start at 1 and lengths
 * counted in characters, not bytes. Functions that cut or map text work on the bytes when it is
 * ASCII, and otherwise decode it to UTF-32 and encode the result. Trimming and Replace stay on the
 * bytes for any text, since in UTF-8 one character's bytes never match inside another's.
 */
#include "platform/vb/strings.h"

#include "platform/ansi/utf8.h"
#include "platform/ansi/windows1252.h"
#include "platform/vb/error.h"

#include <algorithm>

namespace platform::vb {
namespace {

using ansi::DecodeUtf8;
using ansi::EncodeUtf8;

// The letters of Windows-1252 beyond Latin-1 whose case pairs lie elsewhere in Unicode.
constexpr std::pair<char32_t, char32_t> kExtraCasePairs[] = {
    {U'š', U'Š'}, {U'œ', U'Œ'}, {U'ž', U'Ž'}, {U'ÿ', U'Ÿ'}};

// Lower case lies 0x20 above upper case in both ASCII and Latin-1. The second range stops at 0xFE
// because the capital of ÿ (0xFF) lies outside Latin-1 and comes from the pairs. ß (0xDF) falls in
// no range and is returned unchanged.
char32_t UpperOf(char32_t ch) {
  if (ch >= U'a' && ch <= U'z') return ch - 0x20;
  if (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7) return ch - 0x20;  // à..þ, but not ÷
  for (const auto& [lower, upper] : kExtraCasePairs) {
    if (ch == lower) return upper;
  }
  return ch;
}

char32_t LowerOf(char32_t ch) {
  if (ch >= U'A' && ch <= U'Z') return ch + 0x20;
  if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) return ch + 0x20;  // À..Þ, but not ×
  for (const auto& [lower, upper] : kExtraCasePairs) {
    if (ch == upper) return lower;
  }
  return ch;
}

template <typename Mapping>
std::string MapCharacters(const std::string& text, Mapping mapping) {
  if (ansi::IsAscii(text)) {  // most names and keys: one byte is one character
    std::string mapped = text;
    // Both mappings turn ASCII into ASCII, so the result fits in one byte.
    for (char& ch : mapped) ch = static_cast<char>(mapping(static_cast<unsigned char>(ch)));
    return mapped;
  }
  std::u32string characters = DecodeUtf8(text);
  std::transform(characters.begin(), characters.end(), characters.begin(), mapping);
  return EncodeUtf8(characters);
}

}  // namespace

std::size_t Len(const std::string& text) { return ansi::CharacterCount(text); }

std::string Left(const std::string& text, std::size_t count) {
  // substr stops at the end of the text, so a count beyond the length returns all of it.
  if (ansi::IsAscii(text)) return text.substr(0, count);
  return EncodeUtf8(DecodeUtf8(text).substr(0, count));
}

std::string Right(const std::string& text, std::size_t count) {
  // The smaller of count and length keeps the subtraction from wrapping below zero: for "abc" and
  // 5 the offset is 0.
  if (ansi::IsAscii(text)) return text.substr(text.size() - std::min(count, text.size()));
  const std::u32string characters = DecodeUtf8(text);
  return EncodeUtf8(characters.substr(characters.size() - std::min(count, characters.size())));
}

std::string Mid(const std::string& text, std::size_t start, std::size_t count) {
  if (start < 1) Raise(kInvalidCall);
  // The start is tested first because substr throws when its offset lies beyond the end.
  if (ansi::IsAscii(text)) return start > text.size() ? "" : text.substr(start - 1, count);
  const std::u32string characters = DecodeUtf8(text);
  if (start > characters.size()) return "";
  return EncodeUtf8(characters.substr(start - 1, count));
}

std::size_t InStr(std::size_t start, const std::string& text, const std::string& find) {
  if (start < 1) Raise(kInvalidCall);
  const std::u32string characters = DecodeUtf8(text);
  // A start one past the end is still searched, so an empty `find` matches there: start 4 in "abc"
  // returns 4.
  if (start > characters.size() + 1) return 0;
  const std::size_t found = characters.find(DecodeUtf8(find), start - 1);
  return found == std::u32string::npos ? 0 : found + 1;
}

std::size_t InStr(const std::string& text, const std::string& find) { return InStr(1, text, find); }

std::size_t InStrRev(const std::string& text, const std::string& find) {
  const std::u32string characters = DecodeUtf8(text);
  const std::u32string wanted = DecodeUtf8(find);
  // An empty text is reported at the last character, which gives 0 when `text` is empty as well.
  if (wanted.empty()) return characters.size();
  if (wanted.size() > characters.size()) return 0;
  // The search begins at the last place where `wanted` fits; the length test above keeps this
  // difference from wrapping. In "abcabc", "bc" is found at offset 4, so the result is 5.
  const std::size_t found = characters.rfind(wanted, characters.size() - wanted.size());
  return found == std::u32string::npos ? 0 : found + 1;
}

std::string LTrim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

// When there is nothing but spaces, find_last_not_of returns npos, and npos + 1 wraps to 0, which
// gives "".
std::string RTrim(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

std::string Trim(const std::string& text) { return LTrim(RTrim(text)); }

std::string UCase(const std::string& text) { return MapCharacters(text, UpperOf); }

std::string LCase(const std::string& text) { return MapCharacters(text, LowerOf); }

std::string Space(std::size_t count) { return std::string(count, ' '); }

// Only the first character of `ch` is repeated: 3 and "ab" give "aaa". An empty `ch` raises the
// error even when the count is 0.
std::string String(std::size_t count, const std::string& ch) {
  const std::u32string characters = DecodeUtf8(ch);
  if (characters.empty()) Raise(kInvalidCall);
  return EncodeUtf8(std::u32string(count, characters.front()));
}

// The code is a Windows-1252 byte but the result is UTF-8, so it can be longer than one byte: 233
// gives "é", which takes two.
std::string Chr(int code) {
  if (code < 0 || code > 255) Raise(kInvalidCall);
  std::string text;
  ansi::AppendUtf8(text, ansi::ToUnicode(static_cast<std::uint8_t>(code)));
  return text;
}

int Asc(const std::string& text) {
  const std::u32string characters = DecodeUtf8(text);
  if (characters.empty()) Raise(kInvalidCall);
  // A character without a Windows-1252 code is reported as '?', that is 63.
  return ansi::FromUnicode(characters.front()).value_or('?');
}

std::string Replace(const std::string& text, const std::string& find, const std::string& with) {
  // An empty `find` would match without moving `from` forward, and the loop below would not end.
  if (find.empty()) return text;
  std::string result;
  std::size_t from = 0;
  for (std::size_t found = text.find(find); found != std::string::npos; found = text.find(find, from)) {
    result.append(text, from, found - from).append(with);
    // The search goes on behind the match in the source text, so inserted text is not searched
    // again: "a" replaced by "aa" in "aba" gives "aabaa".
    from = found + find.size();
  }
  return result.append(text, from, std::string::npos);
}

}  // namespace platform::vb
