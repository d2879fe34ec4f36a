#include "platform/process/local_link.h"

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string>

namespace platform::process {
namespace {

std::filesystem::path FolderLocation() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/') {
    std::error_code error;
    if (std::filesystem::is_directory(runtime, error)) {
      return std::filesystem::path(runtime) / "catalogue-dde";
    }
  }
  return std::filesystem::path("/tmp") / ("catalogue-dde-" + std::to_string(geteuid()));
}

// A folder that another user could have made, or could enter, is never used: the socket
// names in it decide which program a request reaches.
bool IsPrivateFolder(const std::filesystem::path& folder) {
  struct stat status {};
  if (lstat(folder.c_str(), &status) != 0) return false;
  return S_ISDIR(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & 077) == 0;
}

bool IsLinkName(const std::string& name) {
  if (name.empty()) return false;
  for (const char c : name) {
    const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                         (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '%';
    if (!allowed) return false;
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> LinkFolder() {
  const auto folder = FolderLocation();
  if (mkdir(folder.c_str(), 0700) == 0) {
    // The creation mask may have taken rights away; the owner needs all three.
    if (chmod(folder.c_str(), 0700) != 0) return std::nullopt;
  } else if (errno != EEXIST) {
    return std::nullopt;
  }
  if (!IsPrivateFolder(folder)) {
    std::cerr << "catalogue: " << folder.native()
              << " is not a private folder of this user; no link to the other programs\n";
    return std::nullopt;
  }
  return folder;
}

std::optional<std::filesystem::path> LinkPath(const std::string& name) {
  if (!IsLinkName(name)) return std::nullopt;
  const auto folder = LinkFolder();
  if (!folder) return std::nullopt;
  auto path = *folder / name;
  if (path.native().size() >= sizeof(sockaddr_un{}.sun_path)) return std::nullopt;
  return path;
}

}  // namespace platform::process
