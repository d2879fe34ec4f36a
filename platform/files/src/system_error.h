#pragma once
// The language's error number for a failed system call on a host path.

#include <filesystem>

namespace platform::files::detail {

// errno to error number. A missing entry is 53 when its folder exists, 76 otherwise.
int ErrorNumberOf(int error, const std::filesystem::path& host_path);

[[noreturn]] void ThrowSystemError(int error, const std::filesystem::path& host_path);

}  // namespace platform::files::detail
