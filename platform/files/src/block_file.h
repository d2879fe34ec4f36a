#pragma once
// Random-access bytes of an open binary or random file. Reads are served from a window
// of the file kept in memory, so reading field after field costs no system call; writes
// go to the file at once and update the window.

#include "posix_file.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::files::detail {

class BlockFile {
 public:
  BlockFile(PosixFile file, bool writable);

  const PosixFile& file() const { return file_; }
  bool writable() const { return writable_; }
  std::int64_t size() const { return size_; }

  // Copies `count` bytes from byte `offset` (from 0) into `out`, zeros past the end.
  // False when the read went past the end.
  bool Read(std::int64_t offset, char* out, std::size_t count);
  // The same, the bytes appended to `out` window by window: a long run is never read over
  // a zero-filled buffer of its length.
  bool Append(std::int64_t offset, std::size_t count, std::string& out);
  void Write(std::int64_t offset, std::string_view bytes);

 private:
  static constexpr std::size_t kWindowSize = 64 * 1024;

  PosixFile file_;
  bool writable_;
  std::int64_t size_;
  std::vector<char> window_;
  std::int64_t window_start_ = 0;
  std::size_t window_length_ = 0;
};

}  // namespace platform::files::detail
