#pragma once
// Taking a name in a folder that other programs share: the file is created only when no
// file of that name exists, in one step, so two programs never both take it.

#include <string>

namespace platform::files {

// Creates an empty file at the Windows-form path. False when a file of that name (found
// without regard to case) already exists; any other failure throws platform::vb::Error.
bool CreateNew(const std::string& path);

}  // namespace platform::files
