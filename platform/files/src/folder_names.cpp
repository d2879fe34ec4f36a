/*
 * Finds a folder's entries without regard to case from listings kept in memory. FindIgnoringCase
 * compares the folder's present state with the one its listing was read at, and lists it again
 * when they differ. Note carries a creation or removal into a listing already held and renews its
 * recorded state, so it has to be called after the change on disk.
 */
#include "folder_names.h"

#include "platform/vb/strings.h"

#include <sys/stat.h>

#include <map>
#include <system_error>
#include <unordered_map>

namespace platform::files::detail {

namespace fs = std::filesystem;

namespace {

// Device and inode tell apart another folder put at the same path, even if its modification time
// is equal.
struct Version {
  dev_t device = 0;
  ino_t inode = 0;
  struct timespec modified {};
  bool operator==(const Version& other) const {
    return device == other.device && inode == other.inode && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec;
  }
};

struct Names {
  Version version;
  std::multimap<std::string, std::string> by_upper_case;  // upper-cased name, name
};

std::unordered_map<std::string, Names>& Folders() {
  static std::unordered_map<std::string, Names> folders;
  return folders;
}

std::optional<Version> VersionOf(const fs::path& folder) {
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
  return Version{status.st_dev, status.st_ino, status.st_mtim};
}

// The version was taken before listing, so a change made meanwhile leaves an older time here and
// leads to a new read.
Names Read(const fs::path& folder, const Version& version) {
  Names names{version, {}};
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string entry = it->path().filename().string();
    // The move is a mere cast until emplace builds the pair, by which time UCase has read the
    // entry.
    names.by_upper_case.emplace(vb::UCase(entry), std::move(entry));
  }
  return names;
}

// After a change of our own: the names follow it, and the folder's new time is taken as
// the one they are true at. Folders never read are left alone.
void Note(const fs::path& path, bool present) {
  const auto found = Folders().find(path.parent_path().string());
  if (found == Folders().end()) return;
  const std::optional<Version> version = VersionOf(path.parent_path());
  if (!version) {
    Folders().erase(found);
    return;
  }
  Names& names = found->second;
  const std::string name = path.filename().string();
  const auto [first, last] = names.by_upper_case.equal_range(vb::UCase(name));
  // Spellings differing in case share a key, so the exact name is sought: removing "Readme" leaves
  // "README" listed.
  auto same = first;
  while (same != last && same->second != name) ++same;
  if (present && same == last) names.by_upper_case.emplace(vb::UCase(name), name);
  if (!present && same != last) names.by_upper_case.erase(same);
  names.version = *version;
}

}  // namespace

std::optional<std::string> FindIgnoringCase(const fs::path& folder, const std::string& name) {
  const std::optional<Version> version = VersionOf(folder);
  if (!version) return std::nullopt;
  Names& names = Folders()[folder.string()];
  // A folder met for the first time gets a zeroed version, which sends it through Read.
  if (!(names.version == *version) || names.version.inode == 0) names = Read(folder, *version);
  const auto found = names.by_upper_case.lower_bound(vb::UCase(name));
  if (found == names.by_upper_case.end() || found->first != vb::UCase(name)) return std::nullopt;
  // The multimap keeps equal keys in insertion order: the first by name is the least.
  std::optional<std::string> least;
  for (auto it = found; it != names.by_upper_case.end() && it->first == found->first; ++it) {
    // Compared by bytes, so "README" is preferred to "Readme".
    if (!least || it->second < *least) least = it->second;
  }
  return least;
}

void NoteCreated(const fs::path& path) { Note(path, true); }
void NoteRemoved(const fs::path& path) { Note(path, false); }

}  // namespace platform::files::detail
