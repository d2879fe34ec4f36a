#include "platform/files/file_system.h"

#include "platform/files/paths.h"
#include "platform/vb/error.h"
#include "fault_point_hook.h"
#include "folder_names.h"
#include "posix_file.h"
#include "system_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace platform::files {

namespace fs = std::filesystem;
using detail::PosixFile;

namespace {

// A new file beside `target`, hidden from listings by its leading dot.
PosixFile CreateTemporaryBeside(const fs::path& target) {
  static unsigned counter = 0;
  for (;;) {
    std::string name(".");
    name += target.filename().string();
    name += '.' + std::to_string(::getpid()) + '.' + std::to_string(++counter) + ".tmp";
    const fs::path candidate = target.parent_path() / name;
    try {
      return PosixFile(candidate, O_WRONLY | O_CREAT | O_EXCL);
    } catch (const vb::Error& error) {
      if (error.number() != vb::kFileAlreadyExists) throw;
    }
  }
}

// Makes the rename itself durable; a failure here loses nothing already written.
void SyncFolder(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  detail::FaultPoint();
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

struct WholeFileWriter::State {
  fs::path target;
  Durability durability = Durability::Durable;
  std::optional<PosixFile> temporary;
  bool committed = false;
};

WholeFileWriter::WholeFileWriter(const std::string& target, Durability durability)
    : state_(std::make_unique<State>()) {
  state_->target = HostPath(target);
  state_->durability = durability;
  struct stat existing {};
  const bool exists = ::stat(state_->target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) vb::Raise(vb::kPathFileAccessError);
  state_->temporary.emplace(CreateTemporaryBeside(state_->target));
  if (exists) state_->temporary->SetPermissions(existing.st_mode & 07777);
}

WholeFileWriter::~WholeFileWriter() {
  if (state_->committed || !state_->temporary) return;
  const fs::path temporary = state_->temporary->path();
  state_->temporary.reset();
  if (::unlink(temporary.c_str()) == 0) detail::NoteRemoved(temporary);
}

void WholeFileWriter::Write(const std::string& bytes) {
  if (state_->committed) vb::Raise(vb::kInvalidCall);
  state_->temporary->Write(bytes);
}

void WholeFileWriter::Commit() {
  if (state_->committed) vb::Raise(vb::kInvalidCall);
  PosixFile& temporary = *state_->temporary;
  const bool durable = state_->durability == Durability::Durable;
  if (durable) temporary.Sync();
  temporary.Close();
  detail::FaultPoint();
  if (::rename(temporary.path().c_str(), state_->target.c_str()) != 0) {
    detail::ThrowSystemError(errno, state_->target);
  }
  state_->committed = true;
  detail::NoteRemoved(temporary.path());
  detail::NoteCreated(state_->target);
  if (durable) SyncFolder(state_->target.parent_path());
}

}  // namespace platform::files
