#pragma once
// Names that come from outside (an archive, a container trailer) and choose a file.

#include <cstddef>
#include <string_view>

namespace platform::zip {

// The longest name a folder of the host holds, in bytes.
inline constexpr std::size_t kLongestFileName = 255;

// True for a name that can stand as one component of a path inside a folder: not empty,
// not "." nor "..", not longer than the host allows, and without "\", "/", ":", a wildcard
// ("*", "?"), one of '"', "<", ">", "|" nor a control character (UTF-8 text): a name that
// stands for one file on every platform of the suite.
bool IsPlainFileName(std::string_view name);

}  // namespace platform::zip
