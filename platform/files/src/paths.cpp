/*
 * Turns Windows-form paths into host paths and back, matching names without regard to case.
 * HostPath normalises the path, splits off the last component, takes the folder from a cache
 * filled by Resolve, and looks the last component up on disk anew. Components that are not found
 * are kept as given, so the path of a file still to be created can be formed. The cache depends on
 * the drive folders and on the folders on disk, so SetDriveFolder, ChDir and ForgetResolvedFolders
 * empty it.
 */
#include "platform/files/paths.h"

#include "folder_names.h"
#include "path_parts.h"
#include "platform/vb/error.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <unordered_map>
#include <utility>
#include <system_error>
#include <vector>

namespace platform::files {

namespace fs = std::filesystem;

namespace {

std::map<char, fs::path>& DriveFolders() {
  static std::map<char, fs::path> folders;
  return folders;
}

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char may hold.
char DriveKey(char drive) { return static_cast<char>(std::toupper(static_cast<unsigned char>(drive))); }

bool StartsWithDrive(const std::string& path) {
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

// A folder set by SetDriveFolder wins over the environment variable, and an empty variable counts
// as not set.
fs::path DriveFolder(char drive) {
  const char key = DriveKey(drive);
  const auto set = DriveFolders().find(key);
  if (set != DriveFolders().end()) return set->second;
  const std::string variable = std::string("CATALOGUE_DRIVE_") + key;
  if (const char* folder = std::getenv(variable.c_str()); folder != nullptr && *folder != '\0') {
    return folder;
  }
  // Nothing can exist or be created below a character device, so every use of an
  // unmapped drive fails as a missing path does.
  return fs::path("/dev/null") / (std::string("unmapped-drive-") + key);
}

// Empty components are dropped, so doubled, leading and final separators make no difference here.
std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> components;
  std::string current;
  for (char ch : path) {
    if (detail::IsSeparator(ch)) {
      if (!current.empty()) components.push_back(current);
      current.clear();
    } else {
      current.push_back(ch);
    }
  }
  if (!current.empty()) components.push_back(current);
  return components;
}

// Looks at the entry itself without following it, so a link whose target is missing still counts
// as existing.
bool EntryExists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

namespace detail {

bool IsSeparator(char ch) { return ch == '\\' || ch == '/'; }

PathParts SplitLastComponent(const std::string& windows_path) {
  const auto last = std::find_if(windows_path.rbegin(), windows_path.rend(), IsSeparator);
  if (last != windows_path.rend()) {
    // The distance from the reverse iterator to rend includes the separator itself: in "D:\A\b"
    // the last one is at index 4, cut is 5, and the parts are "D:\A\" and "b".
    const auto cut = static_cast<std::size_t>(windows_path.rend() - last);
    return {windows_path.substr(0, cut), windows_path.substr(cut)};
  }
  if (StartsWithDrive(windows_path)) return {windows_path.substr(0, 2), windows_path.substr(2)};
  return {"", windows_path};
}

}  // namespace detail

namespace {

bool HasWildcards(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// A component as the platform reads it; see NormalPath.
std::string NormalComponent(const std::string& component, bool last) {
  // A final pattern is kept whole, since its dots take part in the matching.
  if (component == "." || component == ".." || (last && HasWildcards(component))) return component;
  std::size_t end = component.size();
  if (last) {
    while (end > 0 && (component[end - 1] == '.' || component[end - 1] == ' ')) --end;
  } else if (end > 0 && component[end - 1] == '.') {
    // An inner component loses one dot at most, while the last loses its whole tail of dots and
    // spaces: "D:\A.\b. ." becomes "D:\A\b".
    --end;
  }
  // A component made up of nothing but dots and spaces, such as "...", is kept rather than
  // shortened.
  if (component.find_first_not_of(". ") >= end) return component;
  return component.substr(0, end);
}

}  // namespace

std::string NormalPath(const std::string& windows_path) {
  // Most paths have nothing to lose: they are given back without being taken apart.
  bool some_end_loses = false;
  for (std::size_t at = 0; at < windows_path.size() && !some_end_loses; ++at) {
    const char ch = windows_path[at];
    // A space before a separator also ends the shortcut although NormalComponent keeps it there;
    // that costs time but does not alter the result.
    some_end_loses = (ch == '.' || ch == ' ') && (at + 1 == windows_path.size() || detail::IsSeparator(windows_path[at + 1]));
  }
  if (!some_end_loses) return windows_path;
  std::string normal;
  normal.reserve(windows_path.size());
  std::size_t start = 0;
  for (;;) {
    const auto separator = std::find_if(windows_path.begin() + static_cast<std::ptrdiff_t>(start),
                                        windows_path.end(), detail::IsSeparator);
    const auto end = static_cast<std::size_t>(separator - windows_path.begin());
    const bool last = separator == windows_path.end();
    normal += NormalComponent(windows_path.substr(start, end - start), last);
    if (last) return normal;
    // The separator is copied as it was written, so slashes of either kind survive.
    normal += *separator;
    start = end + 1;
  }
}

namespace {

// Host folders of Windows-form folders that every component was found for, so that a path
// of a folder already met costs no look-up of its components. Our own changes of folders
// forget them all; a change made by another program is not seen.
std::unordered_map<std::string, fs::path>& ResolvedFolders() {
  // Never destroyed: objects released at exit still resolve their paths.
  static auto* folders = new std::unordered_map<std::string, fs::path>;
  return *folders;
}

// The host path, and whether every component of it was found.
std::pair<fs::path, bool> Resolve(const std::string& windows_path) {
  fs::path resolved;
  std::string rest = windows_path;
  // "x" starts at the current folder, "\x" at the host's root, and both "D:x" and "D:\x" at the
  // folder of drive D.
  const bool relative = !StartsWithDrive(rest) && (rest.empty() || !detail::IsSeparator(rest[0]));
  if (StartsWithDrive(rest)) {
    resolved = DriveFolder(rest[0]);
    rest.erase(0, 2);
  } else if (!relative) {
    resolved = "/";
  } else {
    std::error_code ignored;
    resolved = fs::current_path(ignored);
  }
  const fs::path root = resolved;

  bool found_so_far = true;
  for (const std::string& component : Components(rest)) {
    if (component == ".") continue;
    if (component == "..") {
      // With a drive or a leading separator, ".." stops at the starting folder: "D:\..\x" is "x"
      // in the drive's folder. A relative path may climb above the current folder.
      if (resolved != root || relative) resolved = resolved.parent_path();
      continue;
    }
    // The exact spelling is preferred, and the folder's names are consulted if it is missing.
    // After the first component that neither finds, the rest is appended without look-ups.
    if (found_so_far && !EntryExists(resolved / component)) {
      if (const auto other_case = detail::FindIgnoringCase(resolved, component)) {
        resolved /= *other_case;
        continue;
      }
      found_so_far = false;
    }
    resolved /= component;
  }
  return {resolved, found_so_far};
}

bool Absolute(const std::string& path) { return StartsWithDrive(path) || (!path.empty() && detail::IsSeparator(path[0])); }

bool Special(const std::string& name) { return name == "." || name == ".."; }

}  // namespace

namespace detail {

void ForgetResolvedFolders() { ResolvedFolders().clear(); }

}  // namespace detail

fs::path HostPath(const std::string& given_path) {
  const std::string windows_path = NormalPath(given_path);
  const auto parts = detail::SplitLastComponent(windows_path);
  // Relative paths depend on the current folder, and a final "." or ".." is a step rather than a
  // name to look up, so both are resolved in full without the cache.
  if (!Absolute(parts.folder) || Special(parts.name)) return Resolve(windows_path).first;
  auto known = ResolvedFolders().find(parts.folder);
  if (known == ResolvedFolders().end()) {
    auto [folder, found] = Resolve(parts.folder);
    // A folder that was not fully found is not remembered, as it may be created later, perhaps in
    // another case.
    if (!found) return Resolve(windows_path).first;
    known = ResolvedFolders().emplace(parts.folder, std::move(folder)).first;
  }
  // A path ending in a separator, or a bare drive, means the folder itself.
  if (parts.name.empty()) return known->second;
  fs::path resolved = known->second / parts.name;
  if (!EntryExists(resolved)) {
    if (const auto other_case = detail::FindIgnoringCase(known->second, parts.name)) {
      resolved = known->second / *other_case;
    }
  }
  return resolved;
}

// No drive letter is put back: "/data/a" becomes "\data\a", which HostPath reads from the host's
// root again.
std::string WindowsPath(const fs::path& host_path) {
  std::string text = host_path.generic_string();
  std::replace(text.begin(), text.end(), '/', '\\');
  return text;
}

std::string LinkTarget(const std::string& windows_path) {
  // As many links as the system follows in one path.
  constexpr int kMaxLinks = 40;
  fs::path file = HostPath(windows_path);
  for (int followed = 0;; ++followed) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(file, error))) {
      if (followed == 0) return windows_path;
      // Also resolves links among the parent folders. If that fails, the path reached by following
      // the final links is returned as it is.
      const fs::path whole = fs::weakly_canonical(file, error);
      return WindowsPath(error ? file : whole);
    }
    // Links that form a circle end here, and the caller gets back the path it gave.
    if (followed == kMaxLinks) return windows_path;
    const fs::path named = fs::read_symlink(file, error);
    if (error) return windows_path;
    file = file.parent_path() / named;  // an absolute link stands for itself
  }
}

void SetDriveFolder(char drive, const fs::path& host_folder) {
  // Folders already resolved may lie below the drive's former folder, so they are dropped on any
  // change of mapping.
  detail::ForgetResolvedFolders();
  if (host_folder.empty()) {
    // An empty folder removes the mapping, after which DriveFolder falls back to the environment
    // variable.
    DriveFolders().erase(DriveKey(drive));
  } else {
    DriveFolders()[DriveKey(drive)] = host_folder;
  }
}

// "D:x" counts as full too, because a drive is recognised by its first two characters alone.
bool IsFullPath(const std::string& path) { return StartsWithDrive(path) || (!path.empty() && path[0] == '\\'); }

std::string CurDir() {
  std::error_code ignored;
  std::string folder = WindowsPath(fs::current_path(ignored));
  // A lone "\" is kept, since removing it would leave an empty path.
  if (folder.size() > 1 && folder.back() == '\\') folder.pop_back();
  return folder;
}

void ChDir(const std::string& folder) {
  std::error_code error;
  fs::current_path(HostPath(folder), error);
  if (error) vb::Raise(vb::kPathNotFound);
  // A drive may be mapped to a relative host folder, whose meaning changes with the current one. A
  // failed change throws before this and keeps the cache.
  detail::ForgetResolvedFolders();
}

}  // namespace platform::files
