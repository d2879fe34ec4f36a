/*
 * Serves reads from one window of the file in memory and refills it from the wanted offset when
 * the bytes lie outside it. Read and Append both judge the end of the file by size_, which Write
 * keeps up to date, and fill what lies beyond it with zeros. Write goes to the file first and then
 * patches the window, so later reads see the new bytes.
 */
#include "block_file.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <utility>

namespace platform::files::detail {

// size_ must ask file_, not the parameter, which has been moved from; this relies on file_ being
// declared before size_.
BlockFile::BlockFile(PosixFile file, bool writable)
    : file_(std::move(file)), writable_(writable), size_(file_.Size()), window_(kWindowSize) {}

bool BlockFile::Read(std::int64_t offset, char* out, std::size_t count) {
  const std::int64_t end = offset + static_cast<std::int64_t>(count);
  // With a size of 100, 20 bytes asked at offset 90 make end 110 and available 10: ten bytes are
  // copied, ten zeroed and the result is false.
  const std::size_t available =
      offset >= size_ ? 0 : static_cast<std::size_t>(std::min(end, size_) - offset);

  std::size_t copied = 0;
  if (available > 0) {
    const bool in_window = offset >= window_start_ &&
                           offset + static_cast<std::int64_t>(available) <=
                               window_start_ + static_cast<std::int64_t>(window_length_);
    if (in_window) {
      std::memcpy(out, window_.data() + (offset - window_start_), available);
      copied = available;
    } else if (available > kWindowSize) {
      // A run longer than the window goes straight to the caller's buffer and leaves the window as
      // it was.
      copied = file_.ReadAt(offset, out, available);
    } else {
      window_length_ = 0;  // stays empty if the read fails
      window_start_ = offset;
      window_length_ = file_.ReadAt(offset, window_.data(), window_.size());
      copied = std::min(available, window_length_);
      std::memcpy(out, window_.data(), copied);
    }
  }
  std::memset(out + copied, 0, count - copied);
  return end <= size_;
}

bool BlockFile::Append(std::int64_t offset, std::size_t count, std::string& out) {
  const std::int64_t end = offset + static_cast<std::int64_t>(count);
  const std::int64_t available_end = std::min(end, size_);
  out.reserve(out.size() + count);
  std::int64_t at = offset;
  while (at < available_end) {
    const std::int64_t window_end = window_start_ + static_cast<std::int64_t>(window_length_);
    if (at < window_start_ || at >= window_end) {
      window_length_ = 0;  // stays empty if the read fails
      window_start_ = at;
      window_length_ = file_.ReadAt(at, window_.data(), window_.size());
      // The file gave nothing although size_ promised more; without this the loop would never end.
      // The rest becomes zeros below.
      if (window_length_ == 0) break;
      continue;
    }
    const auto taken = static_cast<std::size_t>(std::min(available_end, window_end) - at);
    out.append(window_.data() + (at - window_start_), taken);
    at += static_cast<std::int64_t>(taken);
  }
  out.append(static_cast<std::size_t>(end - at), '\0');
  return end <= size_;
}

void BlockFile::Write(std::int64_t offset, std::string_view bytes) {
  const std::int64_t end = offset + static_cast<std::int64_t>(bytes.size());
  try {
    file_.WriteAt(offset, bytes);
  } catch (...) {
    // Part of the bytes may have reached the file: what they added goes, so that a full disk
    // leaves no part of a record at its end, and the file is read again from now on.
    window_length_ = 0;
    // A failure of this repair is swallowed so that the caller gets the error of the write itself.
    try {
      if (file_.Size() > size_) file_.Truncate(size_);
      size_ = file_.Size();
    } catch (const std::exception&) {
      // The file is as the failed write left it.
    }
    throw;
  }
  size_ = std::max(size_, end);

  const std::int64_t window_end = window_start_ + static_cast<std::int64_t>(window_length_);
  // Only the overlap is patched: with a window over 100 to 200 and a write over 190 to 210, bytes
  // 190 to 199 are copied. An empty window never overlaps.
  const std::int64_t from = std::max(offset, window_start_);
  const std::int64_t to = std::min(end, window_end);
  if (from < to) {
    std::memcpy(window_.data() + (from - window_start_), bytes.data() + (from - offset),
                static_cast<std::size_t>(to - from));
  }
}

}  // namespace platform::files::detail
