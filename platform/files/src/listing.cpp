#include "platform/files/listing.h"

#include "path_parts.h"
#include "platform/ansi/utf8.h"
#include "platform/files/paths.h"
#include "platform/vb/strings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace platform::files {

namespace fs = std::filesystem;

namespace {

std::u32string Folded(const std::string& name) { return ansi::DecodeUtf8(vb::UCase(name)); }

bool MatchesWildcards(std::u32string_view name, std::u32string_view pattern) {
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t star = std::u32string_view::npos;  // pattern position after the last "*"
  std::size_t star_name = 0;                     // name position that "*" stands up to
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == U'*') {
      star = ++p;
      star_name = n;
    } else if (star != std::u32string_view::npos) {
      p = star;
      n = ++star_name;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == U'*') ++p;
  return p == pattern.size();
}

// As on the original platform, a final ".*" also matches a name without extension.
bool Matches(std::u32string_view name, std::u32string_view pattern) {
  if (MatchesWildcards(name, pattern)) return true;
  return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == U".*" &&
         MatchesWildcards(name, pattern.substr(0, pattern.size() - 2));
}

bool Listed(const fs::file_status& status, int attributes) {
  if (fs::is_regular_file(status)) return true;
  return (attributes & kDirectory) != 0 && fs::is_directory(status);
}

// The kind that the folder's listing gives: no look-up of the entry, unless it is a link.
bool Listed(const fs::directory_entry& entry, int attributes) {
  std::error_code unreadable;
  if (entry.is_regular_file(unreadable)) return true;
  return (attributes & kDirectory) != 0 && entry.is_directory(unreadable);
}

bool HasWildcards(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// A name without wildcards can match one entry only, the one the path resolves to: found
// without listing its folder, so that testing or deleting each of many files stays linear.
std::vector<std::string> LiteralEntry(const std::string& path, const std::string& name, int attributes) {
  if (name.front() == '.') return {};
  const fs::path host = HostPath(path);
  std::error_code unreadable;
  if (!Listed(fs::status(host, unreadable), attributes)) return {};
  return {host.filename().string()};
}

struct Continuation {
  std::vector<std::string> names;
  std::size_t next = 0;
};

Continuation& LastListing() {
  static Continuation listing;
  return listing;
}

}  // namespace

std::vector<std::string> DirList(const std::string& path, int attributes) {
  const auto parts = detail::SplitLastComponent(path);
  if (!parts.name.empty() && !HasWildcards(parts.name)) return LiteralEntry(path, parts.name, attributes);
  const std::u32string pattern = Folded(parts.name.empty() ? "*" : parts.name);

  std::vector<std::pair<std::string, std::string>> found;  // upper-cased name, name
  std::error_code error;
  for (fs::directory_iterator it(HostPath(parts.folder), error), end; !error && it != end;
       it.increment(error)) {
    std::string name = it->path().filename().string();
    if (name.front() == '.') continue;
    std::string key = vb::UCase(name);
    if (Matches(ansi::DecodeUtf8(key), pattern) && Listed(*it, attributes)) {
      found.emplace_back(std::move(key), std::move(name));
    }
  }
  std::sort(found.begin(), found.end());

  std::vector<std::string> names;
  names.reserve(found.size());
  for (auto& [key, name] : found) names.push_back(std::move(name));
  return names;
}

bool NameMatches(const std::string& name, const std::string& pattern) {
  return Matches(ansi::DecodeUtf8(vb::UCase(name)), Folded(pattern));
}

std::string Dir(const std::string& path, int attributes) {
  LastListing() = {DirList(path, attributes), 0};
  return Dir();
}

std::string Dir() {
  Continuation& listing = LastListing();
  if (listing.next >= listing.names.size()) return "";
  return listing.names[listing.next++];
}

}  // namespace platform::files
