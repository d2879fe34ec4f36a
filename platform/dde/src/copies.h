#pragma once
// Several running copies of one program serve the same application and topic, each on a
// catalogue of its own. The first listens under the link name itself, every further one
// under the name of its copy; a client speaks to them all, so that each copy is reached
// under the name its callers know.

#include <string>
#include <vector>

namespace platform::dde {

// Copies of one name that can serve at once.
inline constexpr int kMaxCopies = 64;

// The name of copy `copy` (2 and more) of a link name: the name, "%%" and the number
// ("dde-DOVRANE%7CPRINCIPALE%%2"). LinkName never writes "%%", so no other link name can
// be the name of a copy, nor begin like one.
std::string CopyName(const std::string& link_name, int copy);

// The link name followed by the names of its copies that stand in the link folder, by
// number; a copy's name whose program ended is among them until another copy takes it.
std::vector<std::string> NamesOfCopies(const std::string& link_name);

}  // namespace platform::dde
