/*
 * Creates an empty file only when its name is free, O_EXCL making the system test and create in
 * one step.
 */
#include "platform/files/exclusive_create.h"

#include "platform/files/paths.h"
#include "platform/vb/error.h"
#include "posix_file.h"

#include <fcntl.h>

namespace platform::files {

bool CreateNew(const std::string& path) {
  try {
    detail::PosixFile(HostPath(path), O_WRONLY | O_CREAT | O_EXCL);
    return true;
  } catch (const vb::Error& error) {
    if (error.number() == vb::kFileAlreadyExists) return false;
    throw;
  }
}

}  // namespace platform::files
