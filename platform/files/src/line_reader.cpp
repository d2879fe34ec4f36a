#include "platform/files/line_reader.h"

#include "platform/ansi/windows1252.h"
#include "platform/files/paths.h"
#include "platform/vb/error.h"
#include "posix_file.h"

#include <fcntl.h>

#include <algorithm>
#include <cstring>

namespace platform::files {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

}  // namespace

struct LineReader::File {
  explicit File(const std::string& windows_path) : descriptor(HostPath(windows_path), O_RDONLY) {
    if (descriptor.IsFolder()) vb::Raise(vb::kPathFileAccessError);
    size = descriptor.Size();
  }

  // False at the end of the file: nothing is left in the buffer nor in the file.
  bool Fill() {
    if (next < buffer.size()) return true;
    buffer_offset += static_cast<std::int64_t>(buffer.size());
    buffer.resize(kBufferSize);
    buffer.resize(descriptor.ReadAt(buffer_offset, buffer.data(), buffer.size()));
    next = 0;
    return !buffer.empty();
  }

  detail::PosixFile descriptor;
  std::int64_t size = 0;
  std::string buffer;
  std::size_t next = 0;  // in the buffer
  std::int64_t buffer_offset = 0;
};

LineReader::LineReader(const std::string& windows_path) : file_(std::make_unique<File>(windows_path)) {}

LineReader::~LineReader() = default;

bool LineReader::AtEnd() { return !file_->Fill(); }

std::string LineReader::Next(std::size_t limit, bool& cut) {
  File& f = *file_;
  if (!f.Fill()) vb::Raise(vb::kInputPastEndOfFile);
  std::string line;
  cut = false;
  // The CR of a CR LF may end one buffer and its LF begin the next: a CR is held back until
  // the byte after it is known.
  bool held_cr = false;
  const auto keep = [&](const char* from, std::size_t count) {
    const std::size_t room = limit - std::min(limit, line.size());
    if (count > room) cut = true;
    line.append(from, std::min(count, room));
  };
  while (f.Fill()) {
    const char* start = f.buffer.data() + f.next;
    const std::size_t available = f.buffer.size() - f.next;
    const auto* end = static_cast<const char*>(std::memchr(start, '\n', available));
    const std::size_t length = end != nullptr ? static_cast<std::size_t>(end - start) : available;
    if (held_cr && (length > 0 || end == nullptr)) keep("\r", 1);
    held_cr = false;
    std::size_t kept = length;
    if (kept > 0 && start[kept - 1] == '\r') {
      --kept;
      held_cr = end == nullptr;
    }
    keep(start, kept);
    f.next += end != nullptr ? length + 1 : available;
    if (end != nullptr) return ansi::ToUtf8(line);
  }
  if (held_cr) keep("\r", 1);
  return ansi::ToUtf8(line);
}

std::int64_t LineReader::Position() const { return file_->buffer_offset + static_cast<std::int64_t>(file_->next); }

std::int64_t LineReader::Size() const { return file_->size; }

}  // namespace platform::files
