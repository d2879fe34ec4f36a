#pragma once
// Splitting a Windows-form path at its last component.

#include <string>

namespace platform::files::detail {

bool IsSeparator(char ch);

struct PathParts {
  std::string folder;  // with its final separator, "D:" for a bare drive, "" for none
  std::string name;    // the last component, "" when the path ends with a separator
};

// "D:\A\b*.cat" gives "D:\A\" and "b*.cat"; "D:x" gives "D:" and "x"; "x" gives "" and
// "x". An empty folder stands for the current folder, as HostPath reads it.
PathParts SplitLastComponent(const std::string& windows_path);

// HostPath remembers the host folders it resolved: this layer calls this once it has
// created, renamed or removed a folder.
void ForgetResolvedFolders();

}  // namespace platform::files::detail
