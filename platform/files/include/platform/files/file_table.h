#pragma once
// The program's table of open files: numbers 1 to 255, lowest free first, and the five
// access modes. Every failure throws platform::vb::Error with the language's number:
// 52 bad file number, 53 file not found, 54 bad file mode, 55 number already open,
// 61 disk full, 62 input past end of file, 67 too many files, 70 permission denied,
// 75 path/file access error, 76 path not found.
//
// Binary and random files stay open and are read through a buffer (no system call per
// field); writes go through to the file at once, so nothing is lost when a file is not
// closed. Sequential input files are read whole at opening.
//
// A file may be open on several numbers for Input, Binary and Random (these see each
// other's writes), but a file open for Output or Append is open on that number only:
// opening it again in any mode, or opening for Output or Append a file open in any mode,
// throws 55. A name holding "*" or "?" throws 52.

#include <cstdint>
#include <string>

namespace platform::files {

enum class OpenMode {
  Output,  // sequential text, created or emptied
  Input,   // sequential text, must exist
  Append,  // sequential text, created or written after its end
  Random,  // fixed-length records, read and write, created when missing, never truncated
  Binary,  // bytes from position 1, read and write, created when missing, never truncated
};

// The lowest free number; throws 67 when all 255 are taken.
std::int16_t FreeFile();

// record_length: Random only; 0 takes the language's default of 128 bytes.
void Open(const std::string& path, OpenMode mode, std::int16_t number, int record_length = 0);
// Closing a number that is not open does nothing.
void Close(std::int16_t number);
void CloseAll();
bool IsOpen(std::int16_t number);
OpenMode ModeOf(std::int16_t number);

// Length in bytes of an open file.
std::int64_t LOF(std::int16_t number);
// True once the next read would pass the end (sequential: no character left; binary and
// random: the last Get tried to read past the end, as in the language). Always true for
// Output and Append.
bool Eof(std::int16_t number);
// The next position: a byte from 1 (binary, sequential) or a record from 1 (random).
std::int64_t Seek(std::int16_t number);
// Sets the next position; below 1 throws 63.
void Seek(std::int16_t number, std::int64_t position);

}  // namespace platform::files
