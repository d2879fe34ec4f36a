#pragma once
// Called by this layer before each change of a file, even one that then fails, and once a
// name has gone (see change_log.h).

#include <filesystem>

namespace platform::files::detail {

void NoteChanged(const std::filesystem::path& host);
void NoteGone(const std::filesystem::path& host);

}  // namespace platform::files::detail
