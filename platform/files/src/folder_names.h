#pragma once
// The names of the host folders that paths were resolved in, so that finding a component
// without regard to case does not list its folder again each time. A folder's names are
// read again whenever the folder changed since (its modification time); the changes that
// this layer makes itself are noted instead, so that creating many files in one folder
// stays linear.

#include <filesystem>
#include <optional>
#include <string>

namespace platform::files::detail {

// The entry of `folder` whose name equals `name` without regard to case; the first by
// name when several do.
std::optional<std::string> FindIgnoringCase(const std::filesystem::path& folder, const std::string& name);

// This layer has just created (or renamed something to) `path`, or removed `path`.
void NoteCreated(const std::filesystem::path& path);
void NoteRemoved(const std::filesystem::path& path);

}  // namespace platform::files::detail
