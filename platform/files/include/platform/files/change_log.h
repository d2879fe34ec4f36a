#pragma once
// Which files this process changed. Each write, truncation, creation, rename onto a name and
// removal that this layer makes takes the next number of one sequence, and the file's path
// keeps the number of its last change; so a caller who noted the sequence once it knew a
// file's bytes can tell, without reading them, that this process has not changed the file
// since. Changes made by other processes are not seen.

#include <cstdint>
#include <string>

namespace platform::files {

// The number of the last change made so far.
std::uint64_t ChangesSoFar();

// The number of the last change of the file `path` (Windows form). A name that went away
// forgets its own: a file made under it again, by an open that may find one as well as
// make one, is then only known to be no older than the last removal.
std::uint64_t LastChangeOf(const std::string& path);

}  // namespace platform::files
