#pragma once
// How many bytes this process has read from files through this layer, so that a test can
// tell what an operation costs by what it read, whatever the speed of the machine. Bytes
// that the kernel copies from file to file without them passing through this process are
// not counted.

#include <cstdint>

namespace platform::files {

std::uint64_t BytesReadSoFar();

}  // namespace platform::files
