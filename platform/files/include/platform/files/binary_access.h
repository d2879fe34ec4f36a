#pragma once
// Get and Put of binary (position = byte from 1) and random (position = record from 1)
// files; position 0 goes on from the current position. Values are little-endian. A Get
// past the end gives zeros (texts: NUL characters) and sets Eof; a Put past the end grows
// the file, zeros filling any gap; a Put that fails (a full disk) leaves the file no longer
// than it was. Errors: 52 file not open, 54 not a binary or random
// file, 63 bad record number, 75 a Put to a file that only allows reading.

#include <cstdint>
#include <string>

namespace platform::files {

void Get(std::int16_t number, std::int64_t position, std::int16_t& value);
void Get(std::int16_t number, std::int64_t position, std::int32_t& value);
void Get(std::int16_t number, std::int64_t position, float& value);
void Get(std::int16_t number, std::int64_t position, double& value);
void Get(std::int16_t number, std::int64_t position, std::uint8_t& value);

void Put(std::int16_t number, std::int64_t position, std::int16_t value);
void Put(std::int16_t number, std::int64_t position, std::int32_t value);
void Put(std::int16_t number, std::int64_t position, float value);
void Put(std::int16_t number, std::int64_t position, double value);
void Put(std::int16_t number, std::int64_t position, std::uint8_t value);

// A fixed-length text of `width` Windows-1252 bytes, returned as UTF-8 (nothing trimmed).
std::string GetText(std::int16_t number, std::int64_t position, std::size_t width);
// Writes `text` as exactly `width` bytes: cut, or padded with spaces.
void PutText(std::int16_t number, std::int64_t position, const std::string& text, std::size_t width);

// Raw bytes, unconverted (block copies of containers).
std::string GetBytes(std::int16_t number, std::int64_t position, std::size_t count);
void PutBytes(std::int16_t number, std::int64_t position, const std::string& bytes);

// The 10-byte date variant: the 16-bit kind 7, then the 8-byte serial. Get of bytes that
// do not start with kind 7 throws 13.
double GetDate(std::int16_t number, std::int64_t position);
void PutDate(std::int16_t number, std::int64_t position, double date);

}  // namespace platform::files
