#include "platform/process/local_link.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string>

namespace platform::process {
namespace {

std::optional<std::filesystem::path> AbsoluteFolderOf(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || value[0] != '/') return std::nullopt;
  std::error_code error;
  if (!std::filesystem::is_directory(value, error)) return std::nullopt;
  return std::filesystem::path(value);
}

std::filesystem::path SharedTemporaryFolder() {
  return AbsoluteFolderOf("TMPDIR").value_or(std::filesystem::path("/tmp"));
}

std::optional<std::filesystem::path> HomeFolder() {
  if (auto home = AbsoluteFolderOf("HOME")) return home;
  if (const passwd* entry = getpwuid(geteuid()); entry != nullptr && entry->pw_dir != nullptr &&
                                                entry->pw_dir[0] == '/') {
    return std::filesystem::path(entry->pw_dir);
  }
  return std::nullopt;
}

// A folder that another user could have made, or could enter, is never used: the socket
// names in it decide which program a request reaches.
bool IsPrivateFolder(const std::filesystem::path& folder) {
  struct stat status {};
  if (lstat(folder.c_str(), &status) != 0) return false;
  return S_ISDIR(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & 077) == 0;
}

// Makes the folder when it is missing; true when it is then this user's private folder.
bool MakePrivateFolder(const std::filesystem::path& folder) {
  if (mkdir(folder.c_str(), 0700) == 0) {
    // The creation mask may have taken rights away; the owner needs all three.
    if (chmod(folder.c_str(), 0700) != 0) return false;
  } else if (errno != EEXIST) {
    return false;
  }
  return IsPrivateFolder(folder);
}

// The last resort of a program whose usual folders were all denied: a folder of its own
// that nobody can have prepared, kept for the rest of the run. Only this program's own
// links reach it.
std::optional<std::filesystem::path> FreshFolder() {
  static std::filesystem::path fresh;
  if (!fresh.empty() && IsPrivateFolder(fresh)) return fresh;
  std::string pattern =
      (SharedTemporaryFolder() / ("catalogue-dde-" + std::to_string(geteuid()) + "-XXXXXX")).native();
  if (mkdtemp(pattern.data()) == nullptr || !IsPrivateFolder(pattern)) return std::nullopt;
  fresh = pattern;
  std::cerr << "catalogue: the link folders of this user were denied; " << fresh.native()
            << " serves this program only\n";
  return fresh;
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
  if (const auto runtime = AbsoluteFolderOf("XDG_RUNTIME_DIR")) {
    const auto folder = *runtime / "catalogue-dde";
    if (MakePrivateFolder(folder)) return folder;
    std::cerr << "catalogue: " << folder.native()
              << " is not a private folder of this user; no link to the other programs\n";
    return std::nullopt;
  }
  // In the shared temporary folder another user may have taken the name first; the home
  // folder is the user's own, and every program of the user makes the same choice.
  const auto shared = SharedTemporaryFolder() / ("catalogue-dde-" + std::to_string(geteuid()));
  if (MakePrivateFolder(shared)) return shared;
  if (const auto home = HomeFolder()) {
    const auto own = *home / ".catalogue-dde";
    if (MakePrivateFolder(own)) return own;
  }
  return FreshFolder();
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
