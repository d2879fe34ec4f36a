/*
 * Picks the character that parts whole and fractional digits. An override set through
 * SetDecimalSeparator comes first; without one, the locale variables of the environment, read
 * once, choose between comma and point.
 */
#include "platform/vb/locale.h"

#include <cstdlib>
#include <string>

namespace platform::vb {
namespace {

// Languages whose regional settings write a decimal comma.
bool WritesDecimalComma(const std::string& locale) {
  static const char* const languages[] = {"fr", "de", "es", "it", "pt", "nl", "ru", "pl", "sv",
                                          "da", "nb", "nn", "fi", "cs", "sk", "hu", "ro", "tr",
                                          "el", "uk", "bg", "hr", "sl", "lt", "lv", "et", "ca"};
  // "fr_CA.UTF-8" is cut at "_" to "fr"; a name with none of the three marks, such as "C", is kept
  // whole.
  const std::string language = locale.substr(0, locale.find_first_of("_.@"));
  for (const char* candidate : languages) {
    if (language == candidate) return true;
  }
  return false;
}

char FromEnvironment() {
  // The first variable that is set and not empty decides alone: with LC_ALL=C the answer is '.',
  // even if LANG names a French locale.
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return WritesDecimalComma(value) ? ',' : '.';
  }
  return '.';
}

std::optional<char>& Override() {
  static std::optional<char> separator;
  return separator;
}

}  // namespace

char DecimalSeparator() {
  // Read on the first call only, so later changes to the environment have no effect.
  static const char from_environment = FromEnvironment();
  return Override().value_or(from_environment);
}

void SetDecimalSeparator(std::optional<char> separator) { Override() = separator; }

}  // namespace platform::vb
