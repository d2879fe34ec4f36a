#pragma once
// Windows-1252, the code page of every text the suite keeps on disk.
// Strings inside the program are UTF-8; conversion happens only at the file boundary.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::ansi {

// The character of a Windows-1252 byte. The five codes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control characters of the same value,
// so that any byte survives a round trip.
char32_t ToUnicode(std::uint8_t code);

// The byte of a character, or nothing when Windows-1252 has no such character.
std::optional<std::uint8_t> FromUnicode(char32_t ch);

// Bytes on disk to a UTF-8 string.
std::string ToUtf8(std::string_view windows1252);

// A UTF-8 string to bytes on disk; a character without a byte becomes "?".
std::string FromUtf8(std::string_view utf8);

}  // namespace platform::ansi
