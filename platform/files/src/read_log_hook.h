#pragma once
// Called by this layer with the bytes of each read (see read_log.h).

#include <cstddef>

namespace platform::files::detail {

void NoteRead(std::size_t bytes);

}  // namespace platform::files::detail
