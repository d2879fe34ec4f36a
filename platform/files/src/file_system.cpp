/*
 * Copies, renames, deletes and measures whole files: each Windows-form path becomes a host path
 * through HostPath, the system is called on it, and a failure is raised as an error. FileCopy
 * builds the new file through WholeFileWriter, while FileCopyOnto writes in place where the target
 * allows it. Kill, Name, NameOver, MkDir and RmDir report changed names to the folder bookkeeping
 * only after the system call succeeded, so a failed call leaves that record alone.
 */
#include "platform/files/file_system.h"

#include "path_parts.h"

#include "change_log_hook.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/vb/dates.h"
#include "platform/vb/error.h"
#include "fault_point_hook.h"
#include "folder_names.h"
#include "posix_file.h"
#include "replace_name.h"
#include "system_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <optional>

namespace platform::files {

namespace fs = std::filesystem;
using detail::PosixFile;
using detail::ThrowSystemError;

namespace {

struct stat StatusOf(const fs::path& host) {
  struct stat status {};
  if (::stat(host.c_str(), &status) != 0) ThrowSystemError(errno, host);
  return status;
}

// Looks at the entry itself, so a link that leads nowhere still counts as existing.
bool EntryExists(const fs::path& host) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(host, ignored));
}

bool SameEntry(const fs::path& a, const fs::path& b) {
  std::error_code ignored;
  return fs::equivalent(a, b, ignored);
}

PosixFile OpenSource(const std::string& source) {
  PosixFile from(HostPath(source), O_RDONLY);
  // The system lets a folder be opened for reading, so it has to be refused here.
  if (from.IsFolder()) vb::Raise(vb::kPathFileAccessError);
  return from;
}

// Whether the two files hold the same bytes, read block by block: blocks small enough to be
// taken from the heap and stay in the cache, not a fresh mapping for each comparison.
bool SameBytes(const PosixFile& a, const PosixFile& b) {
  const std::int64_t size = a.Size();
  if (size != b.Size()) return false;
  // At least 1, because a read of 0 bytes must mean the end of the file: an empty file gets a
  // block of 1, one of 10 bytes a block of 10, one of a megabyte a block of 65536.
  const auto block = static_cast<std::size_t>(std::clamp<std::int64_t>(size, 1, std::int64_t{64} << 10));
  std::string block_a(block, '\0');
  std::string block_b(block, '\0');
  for (std::int64_t offset = 0;; offset += static_cast<std::int64_t>(block)) {
    const std::size_t read = a.ReadAt(offset, block_a.data(), block);
    if (b.ReadAt(offset, block_b.data(), block) != read) return false;
    if (read == 0) return true;
    if (block_a.compare(0, read, block_b, 0, read) != 0) return false;
  }
}

}  // namespace

void FileCopy(const std::string& source, const std::string& target, Durability durability) {
  // Opened before the writer exists, so a missing source fails before a temporary file is made.
  const PosixFile from = OpenSource(source);
  WholeFileWriter to(target, durability);
  to.WriteCopyOf(from);
  to.Commit();
}

// A target that already holds the source's bytes is left as it is: a snapshot taken again after
// a small change writes only what changed.
void FileCopyOnto(const std::string& source, const std::string& target) {
  const fs::path host = HostPath(target);
  struct stat existing {};
  // Only ENOENT counts as missing. After any other failure the zeroed status is not a regular
  // file, so FileCopy takes over.
  const bool missing = ::lstat(host.c_str(), &existing) != 0 && errno == ENOENT;
  // A second hard link would see its content change too, hence the link count of 1. The mode bits
  // are tested besides access() because the superuser passes access() even on a read-only file.
  const bool plain = !missing && S_ISREG(existing.st_mode) && existing.st_nlink == 1 &&
                     (existing.st_mode & 0222) != 0 && ::access(host.c_str(), R_OK | W_OK) == 0;
  if (!missing && !plain) return FileCopy(source, target, Durability::Working);
  const PosixFile from = OpenSource(source);
  // A missing target is made under its own name: nothing else can stand there meanwhile.
  const PosixFile to(host, missing ? O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW : O_RDWR | O_NOFOLLOW);
  if (!missing && SameBytes(from, to)) return;  // nothing to write
  // Cutting comes after copying: 60 bytes written over an old 100 leave 40 stale ones to remove.
  to.Truncate(to.WriteCopyOf(from));
}

bool CreateNew(const std::string& path, const std::string& bytes) {
  const fs::path host = HostPath(path);
  std::optional<PosixFile> file;
  try {
    file.emplace(host, O_WRONLY | O_CREAT | O_EXCL);
  } catch (const vb::Error& error) {
    if (error.number() == vb::kFileAlreadyExists) return false;
    throw;
  }
  try {
    file->Write(bytes);
    // Closed inside the try, so that an error reported only at closing also removes the file.
    file->Close();
  } catch (const std::exception&) {
    // A file made here that could not be written whole is not left for others to take.
    file.reset();
    ::unlink(host.c_str());
    detail::NoteGone(host);
    throw;
  }
  return true;
}

void Kill(const std::string& pattern) {
  const fs::path folder = HostPath(detail::SplitLastComponent(pattern).folder);
  const auto names = DirList(pattern, kNormal);
  if (names.empty()) {
    std::error_code ignored;
    // Nothing matched: an existing folder gives 53, a missing one 76.
    vb::Raise(fs::is_directory(folder, ignored) ? vb::kFileNotFound : vb::kPathNotFound);
  }
  for (const std::string& name : names) {
    const fs::path file = folder / name;
    // The first failure ends the loop; files deleted before it stay deleted.
    if (::unlink(file.c_str()) != 0) ThrowSystemError(errno, file);
    detail::NoteRemoved(file);
    detail::NoteGone(file);
  }
}

void Name(const std::string& from, const std::string& to) {
  const fs::path old_host = HostPath(from);
  std::error_code ignored;
  // The link itself is examined, so one that leads nowhere can still be renamed.
  const fs::file_status old_status = fs::symlink_status(old_host, ignored);
  if (!fs::exists(old_status)) ThrowSystemError(ENOENT, old_host);
  const fs::path existing = HostPath(to);
  // Only a change of case may name an entry that exists: the entry itself.
  if (EntryExists(existing) && !SameEntry(existing, old_host)) vb::Raise(vb::kFileAlreadyExists);
  const auto parts = detail::SplitLastComponent(NormalPath(to));
  // Joined from the name as written, because HostPath(to) would find the existing entry: renaming
  // "a.cat" to "A.cat" would then rename it to itself.
  const fs::path new_host = HostPath(parts.folder) / parts.name;
  if (detail::FaultPoint()) ThrowSystemError(ENOSPC, new_host);
  if (const int error = detail::ReplaceName(old_host, new_host); error != 0) ThrowSystemError(error, new_host);
  detail::NoteRemoved(old_host);
  detail::NoteCreated(new_host);
  // Paths resolved through the folder's old name no longer hold.
  if (fs::is_directory(old_status)) detail::ForgetResolvedFolders();
}

void NameOver(const std::string& from, const std::string& to) {
  const fs::path old_host = HostPath(from);
  // Here the existing spelling is wanted: moving onto "A.CAT" replaces a present "a.cat" instead
  // of adding a second file beside it.
  const fs::path new_host = HostPath(to);
  if (detail::FaultPoint()) ThrowSystemError(ENOSPC, new_host);
  if (const int error = detail::ReplaceName(old_host, new_host); error != 0) ThrowSystemError(error, new_host);
  detail::NoteRemoved(old_host);
  detail::NoteCreated(new_host);
}

void MkDir(const std::string& path) {
  const fs::path host = HostPath(path);
  if (::mkdir(host.c_str(), 0777) == 0) {
    detail::NoteCreated(host);
    detail::ForgetResolvedFolders();
    return;
  }
  if (errno == EEXIST) vb::Raise(vb::kPathFileAccessError);
  ThrowSystemError(errno, host);
}

void RmDir(const std::string& path) {
  const fs::path host = HostPath(path);
  if (::rmdir(host.c_str()) == 0) {
    detail::NoteRemoved(host);
    detail::ForgetResolvedFolders();
    return;
  }
  if (errno == ENOENT) vb::Raise(vb::kPathNotFound);
  // POSIX allows either code for a folder that is not empty.
  if (errno == EEXIST || errno == ENOTEMPTY) vb::Raise(vb::kPathFileAccessError);
  ThrowSystemError(errno, host);
}

std::int64_t FileLen(const std::string& path) {
  const struct stat status = StatusOf(HostPath(path));
  if (S_ISDIR(status.st_mode)) vb::Raise(vb::kFileNotFound);
  return status.st_size;
}

void FileCut(const std::string& path, std::int64_t length) {
  const PosixFile file(HostPath(path), O_WRONLY | O_NOFOLLOW);
  // Tested first because truncating to a greater length would extend the file with zeros.
  if (file.Size() > length) file.Truncate(length);
}

double FileDateTime(const std::string& path) {
  const struct stat status = StatusOf(HostPath(path));
  std::tm local {};
  ::localtime_r(&status.st_mtime, &local);
  // tm_year counts from 1900 and tm_mon from 0, so March 2024 arrives as 124 and 2. The time of
  // day is added to the day's serial.
  return vb::DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         vb::TimeSerial(local.tm_hour, local.tm_min, local.tm_sec);
}

FileStamp StampOf(const std::string& path) {
  struct stat status {};
  // Any failure of stat, not just a missing file, gives the all-zero stamp.
  if (::stat(HostPath(path).c_str(), &status) != 0) return {};
  const auto nanoseconds = [](const struct timespec& t) {
    // Widened before multiplying; 2 s and 5 ns give 2000000005.
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
  };
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino), status.st_size,
          nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

// Reads the coarse clock, which stays at the last tick: the precise one runs ahead of it and could
// return a time later than the stamp of a change still to come.
std::int64_t StampTimeNow() {
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace platform::files
