#pragma once
// The frame of a link message: a 32-bit big-endian byte count, then the message: a 32-bit
// field count and each field as a 32-bit length followed by its bytes.

#include "platform/process/local_link.h"

#include <cstddef>
#include <optional>
#include <string>

namespace platform::process {

// Longer frames are taken for garbage: the connection is dropped.
inline constexpr std::size_t kMaxFrameBytes = 1 << 20;

std::string EncodeFrame(const LinkMessage& message);

enum class FrameState { kComplete, kIncomplete, kMalformed };

// Takes the first whole frame off the front of `buffer` into `message`.
FrameState TakeFrame(std::string& buffer, LinkMessage& message);

}  // namespace platform::process
