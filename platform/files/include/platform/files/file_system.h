#pragma once
// Whole-file operations on Windows-form paths. Errors throw platform::vb::Error.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::files {

namespace detail {
class PosixFile;
}

// Whether a whole-file rewrite must survive a crash of the machine (flushed to the disk
// with its folder) or only a failure of the program (a working copy of the temporary
// folder, which a crash makes worthless anyway).
enum class Durability { Durable, Working };

// Copies source over target. The copy is written beside the target and renamed over it,
// so a failure (a full disk included) leaves the old target as it was. A read-only target
// is not replaced (70).
void FileCopy(const std::string& source, const std::string& target,
              Durability durability = Durability::Durable);

// Copies source onto a working copy: an ordinary file of one name is written over in place
// and cut to the source's length, a missing one made under its name, which spares the
// system the replacement of a file; any other target gets a new copy, as FileCopy makes
// it. A failure leaves the target torn: the caller removes what it cannot use.
void FileCopyOnto(const std::string& source, const std::string& target);

// Creates `path` with `bytes` only when no entry of that name (whatever its case) exists,
// in one step, so that two programs sharing a folder never both take it; false when one does.
bool CreateNew(const std::string& path, const std::string& bytes = "");

// Deletes every ordinary file that the pattern (wildcards in the last component) lists;
// 53 when none matches.
void Kill(const std::string& pattern);

// Renames or moves a file (Name old As new); 58 when the target exists.
void Name(const std::string& from, const std::string& to);
// Moves a file over another in one step: the target is the old file or the new one, whole.
void NameOver(const std::string& from, const std::string& to);

void MkDir(const std::string& path);
void RmDir(const std::string& path);

std::int64_t FileLen(const std::string& path);
// Cuts a file to its first `length` bytes (a file no longer than that stays as it is): it
// takes no room on the disk, so a full disk can always be given back what a write took.
void FileCut(const std::string& path, std::int64_t length);
// Last modification as a date serial (local time).
double FileDateTime(const std::string& path);

// Deletes the hidden temporary files that whole-file writes of ended processes left in
// `folder` (a write killed before its rename): those of the file `name` only, or of every
// file when `name` is empty. `running` tells whether a process id is that of a live process.
void RemoveAbandonedTemporaries(const std::string& folder, const std::string& name,
                                const std::function<bool(long)>& running);

// What tells that a file was changed or replaced since it was last looked at: which file
// the name gives, its length and the times of its last change. All zero when it is missing.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modified_ns = 0;
  std::int64_t changed_ns = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
FileStamp StampOf(const std::string& path);
// The least time of a change that a file may be stamped with from now on: a stamp whose last
// change is older is sure to change at the file's next change, even one within the clock's
// tick.
std::int64_t StampTimeNow();

// Writes a file whole and crash-safe: bytes go to a temporary file in the target's folder,
// which Commit() renames over the target (flushed first when durable). The rename replaces
// the entry itself: a link standing under the target's name is replaced, never written
// through. A writer destroyed without Commit() removes its temporary file and leaves the
// target untouched. A target the user may not write is refused at once (70).
class WholeFileWriter {
 public:
  explicit WholeFileWriter(const std::string& target, Durability durability = Durability::Durable);
  ~WholeFileWriter();
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;

  void Write(const std::string& bytes);
  // Appends the bytes of an open file.
  void WriteCopyOf(const detail::PosixFile& source);
  void Commit();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform::files
