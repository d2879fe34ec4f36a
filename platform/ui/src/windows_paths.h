#pragma once
// Folder paths of the folder and file lists, in Windows form.

#include <string>

namespace platform::ui::detail {

// Without a final "\", except for a root ("d:\", "\").
std::string FolderPath(const std::string& path);
// The folder followed by a name.
std::string Inside(const std::string& folder, const std::string& name);
bool FolderExists(const std::string& folder);
// "d:" of a path that starts with a drive, "" otherwise.
std::string DriveOf(const std::string& path);

}  // namespace platform::ui::detail
