#include "platform/zip/entry_names.h"

#include "platform/ansi/utf8.h"

namespace platform::zip {
namespace {

bool IsControl(char32_t ch) { return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F); }

// Characters no file name of the suite's platform holds: the wildcards and the characters
// that part or redirect a path there.
bool IsReserved(char32_t ch) {
  return ch == U'\\' || ch == U'/' || ch == U':' || ch == U'*' || ch == U'?' || ch == U'"' || ch == U'<' ||
         ch == U'>' || ch == U'|';
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.size() > kLongestFileName) return false;
  for (const char32_t ch : ansi::DecodeUtf8(name)) {
    if (IsReserved(ch) || IsControl(ch)) return false;
  }
  return true;
}

}  // namespace platform::zip
