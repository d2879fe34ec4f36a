/*
 * Owns one descriptor from open to close and turns failed system calls into thrown errors,
 * numbered from errno and the stored path. Reads and writes loop, because the kernel may move
 * fewer bytes than asked or be interrupted. The write methods first note the path in the change
 * log, then pass a fault point that can stand in for a full disk, and only then write. ReadAt and
 * WriteAt take their own offset, while Write and WriteCopyOf use and advance the descriptor's
 * position.
 */
#include "posix_file.h"

#include "change_log_hook.h"
#include "fault_point_hook.h"
#include "folder_names.h"
#include "read_log_hook.h"
#include "system_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>
#include <utility>

namespace platform::files::detail {

namespace {

struct stat StatusOf(int descriptor, const std::filesystem::path& path) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) ThrowSystemError(errno, path);
  return status;
}

// A file larger than the process may write fails its write (61), as a full disk does,
// instead of ending the program.
void SizeLimitAsAnError() {
  // The static initialiser runs once, at the first open for writing; the setting then holds for
  // the whole process.
  static const bool ignored = [] { return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }();
  static_cast<void>(ignored);
}

// Whether copy_file_range declined the pair of files (file systems or kinds of file it cannot
// copy between) rather than failed: the bytes then go through memory.
bool KernelCopyDeclined(int error) {
  return error == EXDEV || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

}  // namespace

PosixFile::PosixFile(const std::filesystem::path& host_path, int flags) : path_(host_path) {
  // O_RDONLY has no bit of its own to test, so writing is recognised by the two flags that allow
  // it.
  if ((flags & (O_WRONLY | O_RDWR)) != 0) SizeLimitAsAnError();
  do {
    descriptor_ = ::open(host_path.c_str(), flags | O_CLOEXEC, 0666);
  } while (descriptor_ < 0 && errno == EINTR);
  if (descriptor_ < 0) Fail();
  if ((flags & O_CREAT) != 0) NoteCreated(host_path);
  // A file made by an open that may find one is told by the count of removals (change_log.h).
  if ((flags & (O_TRUNC | O_EXCL)) != 0) NoteChanged(host_path);
}

PosixFile::~PosixFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

// The source is left with -1, so its destructor closes nothing and the descriptor keeps a single
// owner.
PosixFile::PosixFile(PosixFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)) {}

// Reads errno, so it must directly follow the failed call, before another call can overwrite it.
void PosixFile::Fail() const { ThrowSystemError(errno, path_); }

FileIdentity PosixFile::Identity() const {
  const struct stat status = StatusOf(descriptor_, path_);
  return {status.st_dev, status.st_ino};
}

bool PosixFile::IsFolder() const { return S_ISDIR(StatusOf(descriptor_, path_).st_mode); }

std::int64_t PosixFile::Size() const { return StatusOf(descriptor_, path_).st_size; }

// If 10 bytes are asked and pread gives 6, the next turn asks for 4 at offset + 6; a result of 0
// there means the end, and 6 is returned.
std::size_t PosixFile::ReadAt(std::int64_t offset, char* out, std::size_t count) const {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::pread(descriptor_, out + done, count - done, offset + static_cast<std::int64_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Fail();
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  // Counted once, after the loop: a read that throws midway adds nothing to the log.
  NoteRead(done);
  return done;
}

std::string PosixFile::ReadAll() const {
  // The size is taken beforehand: bytes appended later are not read, and if the file has shrunk,
  // the resize drops the unused zeros.
  std::string content(static_cast<std::size_t>(Size()), '\0');
  content.resize(ReadAt(0, content.data(), content.size()));
  return content;
}

// A failure midway leaves the bytes already written in place. Empty input still notes a change and
// passes the fault point.
void PosixFile::WriteAt(std::int64_t offset, std::string_view bytes) const {
  NoteChanged(path_);
  if (FaultPoint()) ThrowSystemError(ENOSPC, path_);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::pwrite(descriptor_, bytes.data() + done, bytes.size() - done,
                                 offset + static_cast<std::int64_t>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) Fail();
    done += static_cast<std::size_t>(put);
  }
}

void PosixFile::Write(std::string_view bytes) const {
  NoteChanged(path_);
  if (FaultPoint()) ThrowSystemError(ENOSPC, path_);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(descriptor_, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) Fail();
    done += static_cast<std::size_t>(put);
  }
}

// Works in two stages that share `offset`, the count of source bytes copied so far: the kernel
// copies what it can, then the memory loop goes on from there.
std::int64_t PosixFile::WriteCopyOf(const PosixFile& from) const {
  NoteChanged(path_);
  loff_t offset = 0;
  // A file that tells no length (a device, a system file) is read until its end.
  if (from.Size() > 0) {
    if (FaultPoint()) ThrowSystemError(ENOSPC, path_);
    for (;;) {
      // Passing `offset` leaves the source's own position alone; the null makes the kernel write
      // at this file's position and advance it, which is where Write continues.
      const ssize_t copied =
          ::copy_file_range(from.descriptor_, &offset, descriptor_, nullptr, std::size_t{1} << 30, 0);
      if (copied > 0) continue;
      if (copied == 0) break;
      if (errno == EINTR) continue;
      if (KernelCopyDeclined(errno)) break;
      Fail();
    }
  }
  // What the kernel left, and the check of the end, in blocks of at most 16 MB.
  constexpr std::int64_t kBlock = std::int64_t{16} << 20;
  // With 5,000 bytes left the block is 5,000, with 40 MB it is 16 MB. After a full kernel copy it
  // is 1, not 0: ReadAt asked for 0 bytes would return 0 and look like the end.
  const auto block = static_cast<std::size_t>(std::clamp<std::int64_t>(from.Size() - offset, 1, kBlock));
  // Plain new[] leaves the buffer unset, which spares clearing up to 16 MB that ReadAt overwrites.
  const std::unique_ptr<char[]> buffer(new char[block]);
  for (;;) {
    const std::size_t read = from.ReadAt(offset, buffer.get(), block);
    if (read == 0) return offset;
    Write(std::string_view(buffer.get(), read));
    offset += static_cast<loff_t>(read);
  }
}

std::int64_t PosixFile::Position() const {
  const off_t position = ::lseek(descriptor_, 0, SEEK_CUR);
  if (position < 0) Fail();
  return position;
}

void PosixFile::SetPosition(std::int64_t offset) const {
  if (::lseek(descriptor_, offset, SEEK_SET) < 0) Fail();
}

void PosixFile::SetPermissions(mode_t mode) const {
  if (::fchmod(descriptor_, mode) != 0) Fail();
}

void PosixFile::Truncate(std::int64_t size) const {
  NoteChanged(path_);
  if (::ftruncate(descriptor_, static_cast<off_t>(size)) != 0) Fail();
}

void PosixFile::Sync() const {
  if (FaultPoint()) ThrowSystemError(ENOSPC, path_);
  if (::fsync(descriptor_) != 0) Fail();
}

bool PosixFile::TryLock() const {
  // The zeroed l_len stretches the lock to the end of the file however far it grows, and open file
  // description locks require l_pid to be 0.
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  if (::fcntl(descriptor_, F_OFD_SETLK, &whole) == 0) return true;
  if (errno == EAGAIN || errno == EACCES) return false;
  Fail();
}

bool PosixFile::LockedElsewhere() const {
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  if (::fcntl(descriptor_, F_OFD_GETLK, &whole) != 0) Fail();
  // The kernel sets l_type to F_UNLCK when a write lock could be taken, and otherwise describes
  // the one in the way. A write lock conflicts with shared locks too, so those are also found.
  return whole.l_type != F_UNLCK;
}

void PosixFile::Close() {
  // Cleared before closing, so neither a second Close nor the destructor closes the number again,
  // even when this throws. EINTR is not retried: Linux has already released the descriptor, and
  // its number may be in use again.
  const int descriptor = std::exchange(descriptor_, -1);
  if (descriptor >= 0 && ::close(descriptor) != 0 && errno != EINTR) Fail();
}

}  // namespace platform::files::detail
