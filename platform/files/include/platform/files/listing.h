#pragma once
// Directory listing (Dir). Wildcards "*" and "?" apply to the last component, compared
// without regard to case ("*.*" also matches names without a dot). A path ending with "\"
// lists the folder's entries. Names come sorted by name, so the first match is stable.
// Hidden entries (host names starting with ".") are never listed. A name without wildcards
// is looked up, not listed: it finds the one entry that HostPath resolves it to (of names
// differing only by case, the exact one, else the first by name).

#include <string>
#include <vector>

namespace platform::files {

enum Attribute : int {
  kNormal = 0,      // ordinary files (archive and read-only ones included)
  kDirectory = 16,  // folders too
};

// Every entry that matches; names without folder. Nothing (no error) when the folder is
// missing or the path is malformed.
std::vector<std::string> DirList(const std::string& path, int attributes = kNormal);

// Whether a name matches a pattern of wildcards as the listing matches it, so that the names
// of one listing can be sorted by several patterns without listing the folder for each.
bool NameMatches(const std::string& name, const std::string& pattern);

// The first match, "" when none; Dir() then returns the following matches of the same
// listing, "" at the end.
std::string Dir(const std::string& path, int attributes = kNormal);
std::string Dir();

}  // namespace platform::files
