/*
 * Turns an application and a topic into one link name: "Ab" and "x 1" give "dde-AB%7CX%201".
 */
#include "protocol.h"

namespace platform::dde {

std::optional<std::string> LinkName(const std::string& application, const std::string& topic) {
  if (application.empty() || topic.empty() || application.find('|') != std::string::npos) {
    return std::nullopt;
  }
  static const char kHex[] = "0123456789ABCDEF";
  std::string name = "dde-";
  for (const char c : application + "|" + topic) {
    // Unsigned, since a negative char would index kHex out of range; byte 0xE9 gives %E9.
    const auto byte = static_cast<unsigned char>(c);
    // Only ASCII letters are folded, so accented letters still differ by case.
    if (byte >= 'a' && byte <= 'z') {
      name += static_cast<char>(byte - 'a' + 'A');
    } else if ((byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '_' ||
               byte == '-') {
      name += c;
    } else {
      name += '%';
      name += kHex[byte >> 4];
      name += kHex[byte & 0x0F];
    }
  }
  return name;
}

}  // namespace platform::dde
