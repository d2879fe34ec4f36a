#pragma once
// Called by this layer just before each write, rename and fsync (see fault_point.h).

namespace platform::files::detail {

void FaultPoint();

}  // namespace platform::files::detail
