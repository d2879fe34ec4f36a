/*
 * Keeps one process-wide total of bytes read, which PosixFile::ReadAt feeds through NoteRead and
 * nothing here resets.
 */
#include "platform/files/read_log.h"

#include "read_log_hook.h"

namespace platform::files {

namespace {

std::uint64_t bytes_read = 0;

}  // namespace

std::uint64_t BytesReadSoFar() { return bytes_read; }

namespace detail {

void NoteRead(std::size_t bytes) { bytes_read += bytes; }

}  // namespace detail
}  // namespace platform::files
