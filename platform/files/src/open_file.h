#pragma once
// An entry of the table of open files, for the readers and writers of each mode.

#include "block_file.h"
#include "platform/files/file_table.h"
#include "posix_file.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::files::detail {

struct OpenFile {
  OpenMode mode = OpenMode::Input;
  FileIdentity identity;

  // Output and Append: written at the current position of the descriptor.
  std::optional<PosixFile> text_output;

  // Input: the whole file as it was at opening, and the next byte to read.
  std::string text_input;
  std::size_t input_position = 0;

  // Binary and Random: shared by every number open on the same file, so that they see
  // each other's writes.
  std::shared_ptr<BlockFile> block;
  std::int64_t record_length = 1;  // 1 for Binary
  std::int64_t offset = 0;         // next byte, from 0
  bool past_end = false;           // the last Get went past the end
};

// The entry of an open number; throws 52 when the number is not open.
OpenFile& OpenFileOf(std::int16_t number);

// The byte offset (from 0) of a binary byte position or a random record number (from 1);
// throws 63 for a position below 1 or beyond any file.
std::int64_t OffsetOf(const OpenFile& file, std::int64_t position);

}  // namespace platform::files::detail
