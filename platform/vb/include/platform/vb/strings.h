#pragma once
// The language's string functions on UTF-8 texts. Positions and lengths count
// characters, not bytes, and start at 1 as in the language.

#include <cstdint>
#include <string>

namespace platform::vb {

std::size_t Len(const std::string& text);
std::string Left(const std::string& text, std::size_t count);
std::string Right(const std::string& text, std::size_t count);
// Characters from `start` (1-based) on; all of them when count is npos. A start beyond
// the end gives "", a start of 0 throws Error 5 (as it does for InStr).
std::string Mid(const std::string& text, std::size_t start, std::size_t count = std::string::npos);

// Position (1-based) of `find` in `text` from character `start`, 0 when absent;
// an empty `find` gives `start` when start <= Len(text) + 1.
std::size_t InStr(std::size_t start, const std::string& text, const std::string& find);
std::size_t InStr(const std::string& text, const std::string& find);
// Position of the last occurrence, 0 when absent; an empty `find` gives Len(text).
std::size_t InStrRev(const std::string& text, const std::string& find);

// Trimming removes spaces only.
std::string Trim(const std::string& text);
std::string LTrim(const std::string& text);
std::string RTrim(const std::string& text);

// Upper and lower case of the letters of Windows-1252 (accented letters included:
// "é" <-> "É", "œ" <-> "Œ", "ÿ" <-> "Ÿ").
std::string UCase(const std::string& text);
std::string LCase(const std::string& text);

std::string Space(std::size_t count);
// `count` times the first character of `ch`.
std::string String(std::size_t count, const std::string& ch);

// Windows-1252 codes: Chr(233) is "é", Asc("€") is 128. Asc of "" throws Error 5;
// Chr outside 0-255 throws Error 5; Asc of a character outside the code page gives 63.
std::string Chr(int code);
int Asc(const std::string& text);

// Every occurrence of `find` replaced by `with`, left to right.
std::string Replace(const std::string& text, const std::string& find, const std::string& with);

// The pattern language, compared after upper-casing both sides: "*" any run of
// characters, "?" any one character, "#" one digit, "[abc]", "[a-z]" and "[!x]" one
// character of (or not of) the list; every other character matches itself, and so does
// a "[" that no "]" closes. "[]" stands for no character.
bool Like(const std::string& text, const std::string& pattern);

}  // namespace platform::vb
