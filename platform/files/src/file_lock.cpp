#include "platform/files/file_lock.h"

#include "platform/files/paths.h"
#include "platform/vb/error.h"
#include "change_log_hook.h"
#include "folder_names.h"
#include "posix_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace platform::files {

namespace fs = std::filesystem;
using detail::FileIdentity;
using detail::PosixFile;

namespace {

// Rounds of taking a file that others remove or replace meanwhile.
constexpr int kAttempts = 16;

std::optional<FileIdentity> EntryIdentity(const fs::path& host) {
  struct stat status {};
  if (::lstat(host.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino};
}

void Remove(const fs::path& host) {
  if (::unlink(host.c_str()) == 0) detail::NoteRemoved(host);
  detail::NoteGone(host);
}

bool Missing(const vb::Error& error) {
  return error.number() == vb::kFileNotFound || error.number() == vb::kPathNotFound;
}

}  // namespace

FileLock::FileLock(std::unique_ptr<PosixFile> file) : file_(std::move(file)) {}

FileLock::~FileLock() {
  if (leave_) return;
  // Removed while still held: whoever opened the file meanwhile finds, once the lock is
  // theirs, that its name now gives another file or none, and tries again.
  try {
    if (EntryIdentity(file_->path()) == file_->Identity()) Remove(file_->path());
  } catch (const vb::Error&) {
    // The file is closed below all the same.
  }
}

void FileLock::Write(const std::string& bytes) {
  file_->Truncate(0);
  file_->WriteAt(0, bytes);
}

void FileLock::Leave(std::unique_ptr<FileLock> lock) {
  if (lock) lock->leave_ = true;
}

FileLock::Outcome FileLock::Take(const std::string& path, const std::string& bytes, std::unique_ptr<FileLock>& lock) {
  const Outcome outcome = Take(path, lock);
  if (outcome == Outcome::kTaken) {
    try {
      lock->Write(bytes);
    } catch (const vb::Error&) {
      lock.reset();
      throw;
    }
  }
  return outcome;
}

FileLock::Outcome FileLock::Take(const std::string& path, std::unique_ptr<FileLock>& lock) {
  lock.reset();
  const fs::path host = HostPath(path);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::unique_ptr<PosixFile> file;
    try {
      // Never through a link that stands under the name.
      file = std::make_unique<PosixFile>(host, O_RDWR | O_CREAT | O_NOFOLLOW);
    } catch (const vb::Error&) {
      if (!EntryIdentity(host)) throw;
      // Another user's file: held, or left by a process that ended.
      if (Held(path)) return Outcome::kHeld;
      if (::unlink(host.c_str()) != 0 && errno != ENOENT) return Outcome::kBlocked;
      detail::NoteRemoved(host);
      continue;
    }
    if (!file->TryLock()) return Outcome::kHeld;
    // Removed or replaced by its former holder before ours stood.
    if (EntryIdentity(host) != file->Identity()) continue;
    try {
      // Readable by every user, so that each can tell whether it is held.
      file->SetPermissions(0644);
    } catch (const vb::Error&) {
      // Another user's file that this one may write: its rights stay.
    }
    lock.reset(new FileLock(std::move(file)));
    return Outcome::kTaken;
  }
  return Outcome::kHeld;
}

bool FileLock::Held(const std::string& path) {
  try {
    const PosixFile file(HostPath(path), O_RDONLY | O_NOFOLLOW);
    return file.LockedElsewhere();
  } catch (const vb::Error& error) {
    return !Missing(error);
  }
}

}  // namespace platform::files
