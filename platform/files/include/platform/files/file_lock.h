#pragma once
// A lock that the kernel holds on a file for this process (an open file description lock):
// it ends with the process however the process ends, and it stands against every other
// open file, whatever process and user have it. No process number decides who holds it.
// The locked file stands in its folder for as long as the lock is held.

#include <memory>
#include <string>

namespace platform::files {

namespace detail {
class PosixFile;
}

class FileLock {
 public:
  enum class Outcome {
    kTaken,
    kHeld,     // a process holds it, or its file cannot be read to tell
    kBlocked,  // its file stands, nobody holds it, and this user can neither take nor remove it
  };

  // Takes the lock of the file `path` (Windows form), made (empty) when missing; a file that
  // stands keeps its bytes. Throws platform::vb::Error when no such file can be made (a
  // folder this user may not write).
  static Outcome Take(const std::string& path, std::unique_ptr<FileLock>& lock);
  // The same, then the file holds `bytes`; also throws when they cannot be written (a full
  // disk), the file then removed.
  static Outcome Take(const std::string& path, const std::string& bytes, std::unique_ptr<FileLock>& lock);
  // Whether a process, this one included, holds the lock of `path`; also true when its file
  // cannot be read to tell, so that nothing of it is touched.
  static bool Held(const std::string& path);

  // Replaces the bytes of the file; throws platform::vb::Error when they cannot be written.
  void Write(const std::string& bytes);
  // Lets the lock go and leaves the file as it stands, for another to take later.
  static void Leave(std::unique_ptr<FileLock> lock);

  ~FileLock();  // removes the file, then lets the lock go
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  explicit FileLock(std::unique_ptr<detail::PosixFile> file);

  std::unique_ptr<detail::PosixFile> file_;
  bool leave_ = false;
};

}  // namespace platform::files
