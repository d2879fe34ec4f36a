/*
 * Checks which names may be used as a single file in a folder: no separators, drive colons,
 * control characters or wildcards.
 */
#include "platform/zip/entry_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NameCase {
  std::string name;
  bool plain;
};

TEST(IsPlainFileName, AcceptsOnlyNamesThatStayOneComponentOfTheFolder) {
  // "..." is accepted, since only one or two dots have a special meaning. The name with a zero
  // byte needs its length of 3, or the string would end after "a".
  const NameCase cases[] = {
      {"DEF.CNC", true}, {"~AINBIB.TMP", true}, {"été 2024.txt", true},
      {"...", true},     {"", false},           {".", false},
      {"..", false},     {"..\\x", false},      {"a/b", false},
      {"/etc", false},   {"C:x", false},        {std::string("a\0b", 3), false},
      {"a\tb", false},   {"a\x7f", false},      {"a\xc2\x85", false},  // U+0085, a C1 control
      // Wildcards and the characters no file name of the suite's platform holds.
      {"DEPARTEMENTSDON*.CNC", false}, {"DEPARTEMENTSDON?.CNC", false}, {"a\"b", false},
      {"a<b", false},    {"a>b", false},        {"a|b", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::zip::IsPlainFileName(c.name), c.plain) << '"' << c.name << '"';
  }
}

}  // namespace
