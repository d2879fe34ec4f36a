#pragma once
// A host file descriptor, closed when the object goes. Every failure throws
// platform::vb::Error with the number of the errno met.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::files::detail {

// Tells whether two opened names are the same file.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

class PosixFile {
 public:
  // open(2) with these flags (close-on-exec added), new files readable and writable by all
  // that the umask lets.
  PosixFile(const std::filesystem::path& host_path, int flags);
  ~PosixFile();
  PosixFile(PosixFile&& other) noexcept;
  PosixFile& operator=(PosixFile&&) = delete;
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  const std::filesystem::path& path() const { return path_; }
  FileIdentity Identity() const;
  bool IsFolder() const;
  std::int64_t Size() const;

  // Reads from byte `offset` (from 0); fewer bytes than asked only at the end of the file.
  std::size_t ReadAt(std::int64_t offset, char* out, std::size_t count) const;
  std::string ReadAll() const;
  void WriteAt(std::int64_t offset, std::string_view bytes) const;
  // Writes at the current position and moves it on.
  void Write(std::string_view bytes) const;
  // Writes the bytes of `from`, from its start to its end, at the current position and moves
  // it on; returns their number. The kernel copies them where it can, without them passing
  // through this process.
  std::int64_t WriteCopyOf(const PosixFile& from) const;

  std::int64_t Position() const;
  void SetPosition(std::int64_t offset) const;
  void SetPermissions(mode_t mode) const;
  // Cuts or extends the file to `size` bytes.
  void Truncate(std::int64_t size) const;
  void Sync() const;
  // The kernel's lock of the whole file for this open file (an open file description lock,
  // which stands against every other open file, in this process as in another): true when
  // taken, false when another open file holds it. Writing access is needed.
  bool TryLock() const;
  // Whether another open file holds a lock on the file.
  bool LockedElsewhere() const;
  // Closes now, reporting a failure that the destructor would have to ignore.
  void Close();

 private:
  [[noreturn]] void Fail() const;

  int descriptor_ = -1;
  std::filesystem::path path_;
};

}  // namespace platform::files::detail
