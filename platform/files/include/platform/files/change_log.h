#pragma once
// Which files this process changed. Each write, truncation, creation and rename onto a name
// that this layer makes takes the next number of one sequence, and the file's path keeps the
// number of its last change; so a caller who noted the sequence once it knew a file's bytes
// can tell, without reading them, that this process has not changed the file since. Changes
// made by other processes are not seen, and a removal is not counted: a caller checks that
// the file is still there.

#include <cstdint>
#include <string>

namespace platform::files {

// The number of the last change made so far.
std::uint64_t ChangesSoFar();

// The number of the last change of the file `path` (Windows form) since its name last went
// away; 0 when none.
std::uint64_t LastChangeOf(const std::string& path);

}  // namespace platform::files
