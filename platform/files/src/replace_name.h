#pragma once
// rename(2) over an existing file without the flush some file systems start for it.

#include <filesystem>

namespace platform::files::detail {

// Moves `from` over `to` in one step, as rename(2) does (0, or the errno met). When `to` is
// another regular file the two are exchanged and the old file then removed: a rename that
// replaces a file makes ext4 write the new one out to the disk at once, and removing it later
// waits for that write, a cost working files that are never flushed need not pay.
int ReplaceName(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace platform::files::detail
