/*
 * Runs Like over a table of texts and patterns, where "#" is one digit, "?" one character, "*" any
 * run of characters and brackets a list, negated by "!". Case is ignored, for accented letters
 * too.
 */
#include "platform/vb/strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LikeCase {
  std::string text;
  std::string pattern;
  bool matches;
};

TEST(Like, MatchesThePatternLanguageWithoutRegardToCase) {
  // A star must be able to try again further on: in "abcbc" the first "bc" fits "*bc" but leaves
  // text over, so only the second one matches. A range such as [a-z] leaves out "é", a hyphen at
  // the end of a list is literal, a lone "[" matches itself and "[]" matches nothing at all.
  const std::vector<LikeCase> cases = {
      {"ABC", "abc", true},         {"été", "ÉTÉ", true},       {"Œuf", "œUF", true},
      {"abc", "ab", false},         {"ab", "abc", false},       {"", "", true},
      {"F12", "F##", true},         {"F1A", "F##", false},      {"F1", "F##", false},
      {"abc", "a*", true},          {"abc", "*c", true},        {"abc", "*b", false},
      {"", "*", true},              {"ab", "ab*", true},        {"aXbXc", "a*b*c", true},
      {"abcbc", "*bc", true},       {"mississippi", "*sip*", true}, {"mississippi", "m*s*s*z", false},
      {"abc", "a?c", true},         {"ac", "a?c", false},       {"é", "?", true},
      {"", "?", false},             {"b", "[abc]", true},       {"d", "[abc]", false},
      {"m", "[a-z]", true},         {"M", "[a-z]", true},       {"5", "[a-z]", false},
      {"é", "[a-z]", false},        {"x", "[!x]", false},       {"y", "[!x]", true},
      {"X", "[!x]", false},         {"7", "[!a-z]", true},      {"a-", "a[-]", true},
      {"b", "[a-]", false},         {"-", "[a-]", true},        {"*", "[*]", true},
      {"a", "[*]", false},          {"ab*", "*[*]", true},      {"#", "[#]", true},
      {"?", "[?]", true},           {"[", "[", true},           {"a", "[]a", true},
      {"DEP01.CNC", "DEP##.cnc", true}, {"DEPA1.CNC", "DEP#?.CNC", false},
      {"Département", "d[ée]p*", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::vb::Like(c.text, c.pattern), c.matches) << '"' << c.text << "\" Like \"" << c.pattern << '"';
  }
}

}  // namespace
