/*
 * Keeps the process-wide table of open files and the calls that open, close, measure and position
 * them by number. Open validates its arguments, has OpenEntry build a complete entry for the mode,
 * and then stores it in the number's slot; the later calls reach that entry through OpenFileOf.
 * What an entry holds decides how it is served: a text output, a shared block file, or otherwise
 * the text read at opening. Close empties the slot, which makes the number available to FreeFile
 * again.
 */
#include "platform/files/file_table.h"

#include "open_file.h"
#include "platform/files/paths.h"
#include "platform/vb/error.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <exception>

namespace platform::files {

using detail::BlockFile;
using detail::FileIdentity;
using detail::OpenFile;
using detail::PosixFile;

namespace {

constexpr int kHighestNumber = 255;
constexpr int kDefaultRecordLength = 128;

// Indexed directly by file number, hence one element more than the highest number; slot 0 stays
// empty because the range checks start at 1.
std::array<std::unique_ptr<OpenFile>, kHighestNumber + 1>& Table() {
  static std::array<std::unique_ptr<OpenFile>, kHighestNumber + 1> table;
  return table;
}

bool InRange(std::int16_t number) { return number >= 1 && number <= kHighestNumber; }

void CheckRange(std::int16_t number) {
  if (!InRange(number)) vb::Raise(vb::kBadFileNameOrNumber);
}

bool Writes(OpenMode mode) { return mode == OpenMode::Output || mode == OpenMode::Append; }

// A file may be open on several numbers for Input, Binary and Random, but not while it
// is open for Output or Append, nor be opened for those while it is open at all.
void CheckNotOpenElsewhere(const FileIdentity& identity, OpenMode mode) {
  // Two Input entries on one file pass, since neither mode writes; an Append entry on it makes a
  // later Input fail, and any entry on it makes a later Output fail.
  for (const auto& entry : Table()) {
    if (entry && entry->identity == identity && (Writes(mode) || Writes(entry->mode))) {
      vb::Raise(vb::kFileAlreadyOpen);
    }
  }
}

// Works from the path so that the check can come before opening. When stat fails, as for a file
// yet to be created, there is no identity to compare and the check is skipped.
void CheckNotOpenElsewhere(const std::filesystem::path& host, OpenMode mode) {
  struct stat status {};
  if (::stat(host.c_str(), &status) == 0) CheckNotOpenElsewhere({status.st_dev, status.st_ino}, mode);
}

std::shared_ptr<BlockFile> BlockOpenOn(const FileIdentity& identity) {
  for (const auto& entry : Table()) {
    if (entry && entry->block && entry->identity == identity) return entry->block;
  }
  return nullptr;
}

// Read and write when the file allows it, else read only (a Put then fails with 75).
PosixFile OpenForBlocks(const std::filesystem::path& host, bool& writable) {
  writable = true;
  try {
    return PosixFile(host, O_RDWR | O_CREAT);
  } catch (const vb::Error& error) {
    std::error_code ignored;
    // Read only is tried just for an existing file that refuses writing. A missing file that could
    // not be created keeps its original error instead of turning into a failed read-only open.
    if (error.number() != vb::kPermissionDenied || !std::filesystem::exists(host, ignored)) throw;
  }
  writable = false;
  return PosixFile(host, O_RDONLY);
}

std::unique_ptr<OpenFile> OpenEntry(const std::filesystem::path& host, OpenMode mode,
                                    int record_length) {
  auto entry = std::make_unique<OpenFile>();
  entry->mode = mode;
  switch (mode) {
    case OpenMode::Output:
    case OpenMode::Append: {
      // Must come before the open: O_TRUNC would already have emptied a file that another number
      // is using.
      CheckNotOpenElsewhere(host, mode);
      PosixFile file(host, mode == OpenMode::Output ? O_WRONLY | O_CREAT | O_TRUNC : O_WRONLY | O_CREAT);
      // The descriptor is placed at the end once, here; later writes go on from its current
      // position.
      if (mode == OpenMode::Append) file.SetPosition(file.Size());
      // Taken before the move on the next line hands the descriptor over to the entry.
      entry->identity = file.Identity();
      entry->text_output.emplace(std::move(file));
      break;
    }
    case OpenMode::Input: {
      PosixFile file(host, O_RDONLY);
      if (file.IsFolder()) vb::Raise(vb::kPathFileAccessError);
      entry->identity = file.Identity();
      // Can follow the open, because O_RDONLY changes nothing in the file, and the identity then
      // comes from the descriptor itself.
      CheckNotOpenElsewhere(entry->identity, mode);
      entry->text_input = file.ReadAll();
      break;
    }
    case OpenMode::Random:
    case OpenMode::Binary: {
      bool writable = true;
      PosixFile file = OpenForBlocks(host, writable);
      entry->identity = file.Identity();
      CheckNotOpenElsewhere(entry->identity, mode);
      entry->block = BlockOpenOn(entry->identity);
      // When another number already has the file open, its BlockFile is shared and the descriptor
      // just opened is not used.
      if (!entry->block) entry->block = std::make_shared<BlockFile>(std::move(file), writable);
      // A length of 0 becomes 128 for Random. Binary keeps the entry's default of 1, so its
      // positions count bytes.
      if (mode == OpenMode::Random) entry->record_length = record_length > 0 ? record_length : kDefaultRecordLength;
      break;
    }
  }
  return entry;
}

}  // namespace

namespace detail {

OpenFile& OpenFileOf(std::int16_t number) {
  CheckRange(number);
  if (!Table()[number]) vb::Raise(vb::kBadFileNameOrNumber);
  return *Table()[number];
}

std::int64_t OffsetOf(const OpenFile& file, std::int64_t position) {
  // Far below the largest offset, so that adding a field's length cannot overflow.
  constexpr std::int64_t kLargestOffset = std::int64_t{1} << 62;
  // Dividing the limit avoids the overflow that multiplying first could cause. With 128-byte
  // records, position 3 gives offset 256; position 1 gives 0 for any length.
  if (position < 1 || position - 1 > kLargestOffset / file.record_length) {
    vb::Raise(vb::kBadRecordNumber);
  }
  return (position - 1) * file.record_length;
}

}  // namespace detail

// Gives the lowest empty slot without reserving it: two calls with no Open between them return the
// same number.
std::int16_t FreeFile() {
  for (std::int16_t number = 1; number <= kHighestNumber; ++number) {
    if (!Table()[number]) return number;
  }
  vb::Raise(vb::kTooManyFiles);
}

void Open(const std::string& path, OpenMode mode, std::int16_t number, int record_length) {
  CheckRange(number);
  if (Table()[number]) vb::Raise(vb::kFileAlreadyOpen);
  if (path.find_first_of("*?") != std::string::npos) vb::Raise(vb::kBadFileNameOrNumber);
  if (record_length < 0) vb::Raise(vb::kInvalidCall);
  // If OpenEntry throws, nothing is stored and the number stays free.
  Table()[number] = OpenEntry(HostPath(path), mode, record_length);
}

void Close(std::int16_t number) {
  CheckRange(number);
  // The entry leaves the table before its file is closed, so the number is free even when Close
  // throws. A number that is not open passes through without an error.
  const std::unique_ptr<OpenFile> entry = std::move(Table()[number]);
  if (entry && entry->text_output) entry->text_output->Close();
}

void CloseAll() {
  std::exception_ptr first_failure;
  for (std::int16_t number = 1; number <= kHighestNumber; ++number) {
    try {
      Close(number);
    } catch (...) {
      // A failure does not keep the remaining numbers from being closed; the first one is rethrown
      // after the loop.
      if (!first_failure) first_failure = std::current_exception();
    }
  }
  if (first_failure) std::rethrow_exception(first_failure);
}

// The range test comes first, so a number outside the table gives false rather than an error or a
// bad index.
bool IsOpen(std::int16_t number) { return InRange(number) && Table()[number] != nullptr; }

OpenMode ModeOf(std::int16_t number) { return detail::OpenFileOf(number).mode; }

std::int64_t LOF(std::int16_t number) {
  const OpenFile& file = detail::OpenFileOf(number);
  if (file.text_output) return file.text_output->Size();
  if (file.block) return file.block->size();
  return static_cast<std::int64_t>(file.text_input.size());
}

bool Eof(std::int16_t number) {
  const OpenFile& file = detail::OpenFileOf(number);
  if (file.text_output) return true;
  // For blocks this reports how the last read ended, not where the offset stands.
  if (file.block) return file.past_end;
  return file.input_position >= file.text_input.size();
}

std::int64_t Seek(std::int16_t number) {
  const OpenFile& file = detail::OpenFileOf(number);
  if (file.text_output) return file.text_output->Position() + 1;
  // Whole division names the record that the offset lies in: offset 300 with 128-byte records
  // gives 300 / 128 + 1 = 3.
  if (file.block) return file.offset / file.record_length + 1;
  return static_cast<std::int64_t>(file.input_position) + 1;
}

void Seek(std::int16_t number, std::int64_t position) {
  OpenFile& file = detail::OpenFileOf(number);
  const std::int64_t offset = detail::OffsetOf(file, position);
  if (file.text_output) {
    file.text_output->SetPosition(offset);
  } else if (file.block) {
    file.offset = offset;
  } else {
    // A position past the text is cut back to its end, where Eof is true, so the index stays
    // within the string.
    file.input_position = static_cast<std::size_t>(std::min<std::int64_t>(offset, file.text_input.size()));
  }
}

}  // namespace platform::files
