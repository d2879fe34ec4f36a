/*
 * Maps an errno to the language's error number and throws it as vb::Error. Only ENOENT looks at
 * the path, to tell a missing file from a missing folder; the other cases depend on errno alone.
 */
#include "system_error.h"

#include "platform/vb/error.h"

#include <cerrno>
#include <system_error>

namespace platform::files::detail {

namespace {

bool FolderExists(const std::filesystem::path& host_path) {
  std::error_code ignored;
  const auto parent = host_path.parent_path();
  // A bare file name has no parent and counts as having its folder. The error_code overload keeps
  // a failed check from throwing; it then reads as no folder.
  return parent.empty() || std::filesystem::is_directory(parent, ignored);
}

}  // namespace

int ErrorNumberOf(int error, const std::filesystem::path& host_path) {
  switch (error) {
    case ENOENT:
      return FolderExists(host_path) ? vb::kFileNotFound : vb::kPathNotFound;
    case ENOTDIR:
    case ELOOP:
      return vb::kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EBUSY:
    case ETXTBSY:
      return vb::kPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return vb::kDiskFull;
    case EMFILE:
    case ENFILE:
      return vb::kTooManyFiles;
    case ENAMETOOLONG:
    case EINVAL:
      return vb::kBadFileName;
    case EEXIST:
      return vb::kFileAlreadyExists;
    case EIO:
      return vb::kDeviceIoError;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return vb::kDeviceUnavailable;
    default:
      return vb::kPathFileAccessError;
  }
}

void ThrowSystemError(int error, const std::filesystem::path& host_path) {
  throw vb::Error(ErrorNumberOf(error, host_path));
}

}  // namespace platform::files::detail
