/*
 * Handles Windows-style paths as plain text; only FolderExists asks the file system, after
 * conversion to a host path.
 */
#include "windows_paths.h"

#include "platform/files/paths.h"

#include <cctype>
#include <filesystem>

namespace platform::ui::detail {
namespace {

bool IsRoot(const std::string& path) {
  return path == "\\" || (path.size() == 3 && path[1] == ':' && path[2] == '\\');
}

}  // namespace

// "d:" becomes "d:\", "d:\a\" becomes "d:\a", and "d:\" stays, as the loop stops at a root.
std::string FolderPath(const std::string& path) {
  std::string folder = path;
  if (folder.size() == 2 && folder[1] == ':') folder += '\\';
  while (folder.size() > 1 && folder.back() == '\\' && !IsRoot(folder)) folder.pop_back();
  return folder;
}

std::string Inside(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '\\') return folder + name;
  return folder + "\\" + name;
}

bool FolderExists(const std::string& folder) {
  std::error_code error;
  // The error_code overload answers false on failure instead of throwing.
  return !folder.empty() && std::filesystem::is_directory(files::HostPath(Inside(folder, "")), error);
}

std::string DriveOf(const std::string& path) {
  // The cast is needed because isalpha is undefined for negative char values.
  if (path.size() < 2 || path[1] != ':' || std::isalpha(static_cast<unsigned char>(path[0])) == 0) return "";
  return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(path[0])))) + ":";
}

}  // namespace platform::ui::detail
