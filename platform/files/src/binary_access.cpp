/*
 * Moves numbers, text, raw bytes and dates between variables and files open for block access,
 * numbers standing little-endian on disk whatever the host. A call finds the open file behind the
 * number, turns the position into a byte offset, transfers through the file's BlockFile and leaves
 * the offset just behind the field, where a call with position 0 goes on. Reads also record in
 * past_end whether they ran beyond the end of the file; writes leave that flag as it was.
 */
#include "platform/files/binary_access.h"

#include "open_file.h"
#include "platform/ansi/windows1252.h"
#include "platform/vb/error.h"
#include "platform/vb/variant.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>

namespace platform::files {

using detail::OpenFile;

namespace {

constexpr std::int16_t kDateKind = static_cast<std::int16_t>(vb::VarType::Date);

// A file without a block raises kBadFileMode here, so callers use file.block without testing it.
OpenFile& BlockFileOf(std::int16_t number) {
  OpenFile& file = detail::OpenFileOf(number);
  if (!file.block) vb::Raise(vb::kBadFileMode);
  return file;
}

// Position 0 means the place where the last transfer ended; any other value is converted by
// OffsetOf.
std::int64_t StartOf(const OpenFile& file, std::int64_t position) {
  return position == 0 ? file.offset : detail::OffsetOf(file, position);
}

void ReadInto(std::int16_t number, std::int64_t position, char* out, std::size_t count) {
  OpenFile& file = BlockFileOf(number);
  const std::int64_t start = StartOf(file, position);
  file.past_end = !file.block->Read(start, out, count);
  // The offset moves by the full count even when the file ends sooner. In a file of 10 bytes,
  // reading 4 at offset 8 gives two bytes and two zeros, sets past_end and leaves the offset at
  // 12.
  file.offset = start + static_cast<std::int64_t>(count);
}

void WriteBytes(std::int16_t number, std::int64_t position, std::string_view bytes) {
  OpenFile& file = BlockFileOf(number);
  if (!file.block->writable()) vb::Raise(vb::kPathFileAccessError);
  const std::int64_t start = StartOf(file, position);
  file.block->Write(start, bytes);
  // Reached only when the write succeeded, so a failed one leaves the offset where it was.
  file.offset = start + static_cast<std::int64_t>(bytes.size());
}

template <typename T>
std::array<char, sizeof(T)> LittleEndianBytes(T value) {
  std::array<char, sizeof(T)> bytes;
  std::memcpy(bytes.data(), &value, sizeof(T));
  // The int16 value 258 is stored as the bytes 2, 1; only a big-endian host has to turn them
  // round.
  if constexpr (std::endian::native == std::endian::big) std::reverse(bytes.begin(), bytes.end());
  return bytes;
}

template <typename T>
T FromLittleEndian(std::array<char, sizeof(T)> bytes) {
  if constexpr (std::endian::native == std::endian::big) std::reverse(bytes.begin(), bytes.end());
  T value;
  std::memcpy(&value, bytes.data(), sizeof(T));
  return value;
}

template <typename T>
void GetValue(std::int16_t number, std::int64_t position, T& value) {
  std::array<char, sizeof(T)> bytes;
  ReadInto(number, position, bytes.data(), bytes.size());
  value = FromLittleEndian<T>(bytes);
}

template <typename T>
void PutValue(std::int16_t number, std::int64_t position, T value) {
  const auto bytes = LittleEndianBytes(value);
  WriteBytes(number, position, std::string_view(bytes.data(), bytes.size()));
}

}  // namespace

void Get(std::int16_t number, std::int64_t position, std::int16_t& value) { GetValue(number, position, value); }
void Get(std::int16_t number, std::int64_t position, std::int32_t& value) { GetValue(number, position, value); }
void Get(std::int16_t number, std::int64_t position, float& value) { GetValue(number, position, value); }
void Get(std::int16_t number, std::int64_t position, double& value) { GetValue(number, position, value); }
void Get(std::int16_t number, std::int64_t position, std::uint8_t& value) { GetValue(number, position, value); }

// The overload picks the width on disk: an int32_t passed for a two-byte field writes four bytes
// and runs over the field behind it.
void Put(std::int16_t number, std::int64_t position, std::int16_t value) { PutValue(number, position, value); }
void Put(std::int16_t number, std::int64_t position, std::int32_t value) { PutValue(number, position, value); }
void Put(std::int16_t number, std::int64_t position, float value) { PutValue(number, position, value); }
void Put(std::int16_t number, std::int64_t position, double value) { PutValue(number, position, value); }
void Put(std::int16_t number, std::int64_t position, std::uint8_t value) { PutValue(number, position, value); }

// The width counts bytes on disk, and the padding of a short text comes back with it, untrimmed.
std::string GetText(std::int16_t number, std::int64_t position, std::size_t width) {
  return ansi::ToUtf8(GetBytes(number, position, width));
}

void PutText(std::int16_t number, std::int64_t position, const std::string& text, std::size_t width) {
  std::string bytes = ansi::FromUtf8(text);
  // Done after the conversion, so that the width counts single-byte characters: at width 4, "AB"
  // gains two blanks and "ABCDE" loses its "E".
  bytes.resize(width, ' ');
  WriteBytes(number, position, bytes);
}

std::string GetBytes(std::int16_t number, std::int64_t position, std::size_t count) {
  OpenFile& file = BlockFileOf(number);
  const std::int64_t start = StartOf(file, position);
  std::string bytes;
  file.past_end = !file.block->Append(start, count, bytes);
  file.offset = start + static_cast<std::int64_t>(count);
  return bytes;
}

void PutBytes(std::int16_t number, std::int64_t position, const std::string& bytes) {
  WriteBytes(number, position, bytes);
}

double GetDate(std::int16_t number, std::int64_t position) {
  std::array<char, 10> bytes;
  ReadInto(number, position, bytes.data(), bytes.size());
  std::array<char, 2> kind;
  std::array<char, 8> serial;
  std::copy_n(bytes.begin(), 2, kind.begin());
  std::copy_n(bytes.begin() + 2, 8, serial.begin());
  // The offset already stands behind all 10 bytes here, so a mismatch does not leave it at the
  // start of the value.
  if (FromLittleEndian<std::int16_t>(kind) != kDateKind) vb::Raise(vb::kTypeMismatch);
  return FromLittleEndian<double>(serial);
}

void PutDate(std::int16_t number, std::int64_t position, double date) {
  const auto kind = LittleEndianBytes(kDateKind);
  const auto serial = LittleEndianBytes(date);
  // Tag and serial are joined first so that the 10 bytes go out as one write and the offset moves
  // once.
  std::string bytes(kind.begin(), kind.end());
  bytes.append(serial.begin(), serial.end());
  WriteBytes(number, position, bytes);
}

}  // namespace platform::files
