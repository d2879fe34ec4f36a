#pragma once
// Names that come from outside (an archive, a container trailer) and choose a file.

#include <string_view>

namespace platform::zip {

// True for a name that can stand as one component of a path inside a folder: not empty,
// not "." nor "..", and without "\", "/", ":" nor a control character (UTF-8 text).
bool IsPlainFileName(std::string_view name);

}  // namespace platform::zip
