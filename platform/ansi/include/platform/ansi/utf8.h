#pragma once
// Code-point access to the UTF-8 strings of the program.

#include <string>
#include <string_view>

namespace platform::ansi {

// The characters of a UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

std::string EncodeUtf8(std::u32string_view text);

void AppendUtf8(std::string& out, char32_t ch);

// Number of characters (code points) of a UTF-8 text.
std::size_t CharacterCount(std::string_view utf8);

// Whether every byte is ASCII: such a text is one character a byte, the same in UTF-8 and
// in Windows-1252.
bool IsAscii(std::string_view text);

}  // namespace platform::ansi
