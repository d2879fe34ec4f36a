#include "platform/files/change_log.h"

#include "change_log_hook.h"
#include "platform/files/paths.h"
#include "platform/vb/strings.h"

#include <unordered_map>

namespace platform::files {

namespace {

std::uint64_t changes = 0;
std::uint64_t last_removal = 0;

// By upper-cased host path: two names that differ by case share their changes, which can
// only make a file look changed when it was not.
std::unordered_map<std::string, std::uint64_t>& LastChanges() {
  static std::unordered_map<std::string, std::uint64_t> last;
  return last;
}

std::string Key(const std::filesystem::path& host) { return vb::UCase(host.string()); }

}  // namespace

std::uint64_t ChangesSoFar() { return changes; }

std::uint64_t LastChangeOf(const std::string& path) {
  const auto found = LastChanges().find(Key(HostPath(path)));
  return found == LastChanges().end() ? last_removal : found->second;
}

namespace detail {

void NoteChanged(const std::filesystem::path& host) { LastChanges()[Key(host)] = ++changes; }

void NoteGone(const std::filesystem::path& host) {
  LastChanges().erase(Key(host));
  last_removal = ++changes;
}

}  // namespace detail
}  // namespace platform::files
