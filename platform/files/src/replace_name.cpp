#include "replace_name.h"

#include "change_log_hook.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform::files::detail {

int ReplaceName(const std::filesystem::path& from, const std::filesystem::path& to) {
  NoteChanged(to);
  struct stat source {};
  struct stat target {};
  const bool exchange = ::lstat(to.c_str(), &target) == 0 && S_ISREG(target.st_mode) &&
                        ::lstat(from.c_str(), &source) == 0 && S_ISREG(source.st_mode) &&
                        (source.st_dev != target.st_dev || source.st_ino != target.st_ino);
  if (exchange && ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) {
    // The new file stands in place: the old one, now under the source's name, only goes.
    ::unlink(from.c_str());
    NoteGone(from);
    return 0;
  }
  // No exchange on this file system, or nothing to exchange with: the plain rename.
  if (::rename(from.c_str(), to.c_str()) != 0) return errno;
  NoteGone(from);
  return 0;
}

}  // namespace platform::files::detail
