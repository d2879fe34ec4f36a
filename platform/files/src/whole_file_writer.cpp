#include "platform/files/file_system.h"

#include "platform/files/paths.h"
#include "platform/vb/error.h"
#include "change_log_hook.h"
#include "fault_point_hook.h"
#include "folder_names.h"
#include "posix_file.h"
#include "replace_name.h"
#include "system_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <regex>
#include <system_error>

namespace platform::files {

namespace fs = std::filesystem;
using detail::PosixFile;

namespace {

// ".<target name>.<process id>.<count>.tmp"
std::string TemporaryName(const std::string& target_name, long process, unsigned count) {
  return "." + target_name + '.' + std::to_string(process) + '.' + std::to_string(count) + ".tmp";
}

// The process id of a name TemporaryName gives for `target_name` (any target when empty),
// 0 for another name.
long TemporaryProcess(const std::string& name, const std::string& target_name) {
  static const std::regex form(R"(\.(.+)\.([0-9]{1,10})\.[0-9]{1,10}\.tmp)");
  std::smatch parts;
  if (!std::regex_match(name, parts, form)) return 0;
  if (!target_name.empty() && parts[1].str() != target_name) return 0;
  return static_cast<long>(std::stoll(parts[2].str()));
}

// A new file beside `target`, hidden from listings by its leading dot.
PosixFile CreateTemporaryBeside(const fs::path& target) {
  static unsigned counter = 0;
  for (;;) {
    const std::string name = TemporaryName(target.filename().string(), ::getpid(), ++counter);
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
  if (!detail::FaultPoint()) ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

void RemoveAbandonedTemporaries(const std::string& folder, const std::string& name,
                                const std::function<bool(long)>& running) {
  const fs::path host = HostPath(folder);
  // The target's name as it stands on the disk: temporaries are named after it.
  const std::string target_name = name.empty() ? "" : HostPath(folder + name).filename().string();
  std::error_code error;
  for (fs::directory_iterator entry(host, error), end; !error && entry != end; entry.increment(error)) {
    const std::string entry_name = entry->path().filename().string();
    const long process = TemporaryProcess(entry_name, target_name);
    if (process == 0 || running(process)) continue;
    if (::unlink(entry->path().c_str()) == 0) detail::NoteRemoved(entry->path());
  }
}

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
  // A file the user may not write is never replaced, as on the system the suite was made
  // for: the rename would go through, since it needs only the folder. A file without any
  // write permission counts as read-only whoever runs the program.
  if (exists && ((existing.st_mode & 0222) == 0 || ::access(state_->target.c_str(), W_OK) != 0)) {
    vb::Raise(vb::kPermissionDenied);
  }
  state_->temporary.emplace(CreateTemporaryBeside(state_->target));
  if (exists) state_->temporary->SetPermissions(existing.st_mode & 07777);
}

WholeFileWriter::~WholeFileWriter() {
  if (state_->committed || !state_->temporary) return;
  const fs::path temporary = state_->temporary->path();
  state_->temporary.reset();
  if (::unlink(temporary.c_str()) == 0) detail::NoteRemoved(temporary);
  detail::NoteGone(temporary);
}

void WholeFileWriter::Write(const std::string& bytes) {
  if (state_->committed) vb::Raise(vb::kInvalidCall);
  state_->temporary->Write(bytes);
}

void WholeFileWriter::WriteCopyOf(const detail::PosixFile& source) {
  if (state_->committed) vb::Raise(vb::kInvalidCall);
  state_->temporary->WriteCopyOf(source);
}

void WholeFileWriter::Commit() {
  if (state_->committed) vb::Raise(vb::kInvalidCall);
  PosixFile& temporary = *state_->temporary;
  const bool durable = state_->durability == Durability::Durable;
  if (durable) temporary.Sync();
  temporary.Close();
  if (detail::FaultPoint()) detail::ThrowSystemError(ENOSPC, state_->target);
  if (const int error = detail::ReplaceName(temporary.path(), state_->target); error != 0) {
    detail::ThrowSystemError(error, state_->target);
  }
  state_->committed = true;
  detail::NoteRemoved(temporary.path());
  detail::NoteCreated(state_->target);
  if (durable) SyncFolder(state_->target.parent_path());
}

}  // namespace platform::files
