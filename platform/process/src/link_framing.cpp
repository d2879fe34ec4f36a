/*
 * Packs a list of byte-string fields into one length-prefixed frame and takes such frames back off
 * a growing receive buffer. TakeFrame changes neither the buffer nor the message until a frame has
 * been checked whole, so a caller can append bytes and call again after kIncomplete.
 */
#include "link_framing.h"

#include <cstdint>
#include <utility>

namespace platform::process {
namespace {

void PutCount(std::string& out, std::size_t count) {
  const auto value = static_cast<std::uint32_t>(count);
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
  }
}

// Reads a count at `position`, moving past it; nothing when fewer than four bytes are left.
std::optional<std::size_t> GetCount(const std::string& in, std::size_t& position, std::size_t end) {
  if (end - position < 4) return std::nullopt;
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    // Without the unsigned cast a byte of 0x80 or more could sign-extend and overwrite the higher
    // bytes.
    value = (value << 8) | static_cast<unsigned char>(in[position + i]);
  }
  position += 4;
  return value;
}

}  // namespace

std::string EncodeFrame(const LinkMessage& message) {
  std::string body;
  PutCount(body, message.size());
  for (const auto& field : message) {
    PutCount(body, field.size());
    body += field;
  }
  std::string frame;
  PutCount(frame, body.size());
  return frame + body;
}

FrameState TakeFrame(std::string& buffer, LinkMessage& message) {
  std::size_t position = 0;
  const auto length = GetCount(buffer, position, buffer.size());
  if (!length) return FrameState::kIncomplete;
  // Refused from the four count bytes alone, before waiting for a body that large.
  if (*length > kMaxFrameBytes) return FrameState::kMalformed;
  if (buffer.size() - position < *length) return FrameState::kIncomplete;

  // One field "AB" makes a body of 4 + 4 + 2 = 10 bytes, so `end` is 14.
  const std::size_t end = position + *length;
  const auto fields = GetCount(buffer, position, end);
  if (!fields) return FrameState::kMalformed;
  LinkMessage taken;
  for (std::size_t i = 0; i < *fields; ++i) {
    const auto size = GetCount(buffer, position, end);
    if (!size || end - position < *size) return FrameState::kMalformed;
    taken.push_back(buffer.substr(position, *size));
    position += *size;
  }
  if (position != end) return FrameState::kMalformed;
  buffer.erase(0, end);
  message = std::move(taken);
  return FrameState::kComplete;
}

}  // namespace platform::process
