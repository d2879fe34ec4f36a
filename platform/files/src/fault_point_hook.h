#pragma once
// Called by this layer just before each write, rename and fsync (see fault_point.h): true
// when a test asked that call to fail, which the caller then reports as a full disk.

namespace platform::files::detail {

[[nodiscard]] bool FaultPoint();

}  // namespace platform::files::detail
