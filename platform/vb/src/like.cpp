#include "platform/ansi/utf8.h"
#include "platform/vb/strings.h"

#include <vector>

namespace platform::vb {
namespace {

// One element of a pattern: "*", or a test of one character.
struct PatternItem {
  enum class Kind { AnyRun, AnyCharacter, Digit, Character, List };
  explicit PatternItem(Kind item_kind, char32_t item_character = 0) : kind(item_kind), character(item_character) {}

  Kind kind;
  char32_t character;
  std::vector<std::pair<char32_t, char32_t>> ranges;  // of a list, inclusive
  bool negated = false;

  bool Matches(char32_t ch) const {
    switch (kind) {
      case Kind::AnyRun:
      case Kind::AnyCharacter: return true;
      case Kind::Digit: return ch >= U'0' && ch <= U'9';
      case Kind::Character: return ch == character;
      case Kind::List: break;
    }
    bool listed = false;
    for (const auto& [first, last] : ranges) listed = listed || (ch >= first && ch <= last);
    return listed != negated;
  }
};

// "[...]" from just after its "[" up to `close`: "!" first negates, "a-z" is a range, a "-"
// first or last stands for itself.
PatternItem ParseList(const std::u32string& pattern, std::size_t from, std::size_t close) {
  PatternItem list(PatternItem::Kind::List);
  if (from < close && pattern[from] == U'!') {
    list.negated = true;
    ++from;
  }
  for (std::size_t at = from; at < close; ++at) {
    if (at + 2 < close && pattern[at + 1] == U'-') {
      list.ranges.emplace_back(pattern[at], pattern[at + 2]);
      at += 2;
    } else {
      list.ranges.emplace_back(pattern[at], pattern[at]);
    }
  }
  return list;
}

std::vector<PatternItem> ParsePattern(const std::u32string& pattern) {
  std::vector<PatternItem> items;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char32_t ch = pattern[at];
    const std::size_t close = ch == U'[' ? pattern.find(U']', at + 1) : std::u32string::npos;
    if (ch == U'*') {
      items.emplace_back(PatternItem::Kind::AnyRun);
    } else if (ch == U'?') {
      items.emplace_back(PatternItem::Kind::AnyCharacter);
    } else if (ch == U'#') {
      items.emplace_back(PatternItem::Kind::Digit);
    } else if (close != std::u32string::npos) {
      // "[]" stands for no character at all.
      if (close > at + 1) items.push_back(ParseList(pattern, at + 1, close));
      at = close;
    } else {
      // a "[" that no "]" closes stands for itself
      items.emplace_back(PatternItem::Kind::Character, ch);
    }
  }
  return items;
}

// Left to right; on a mismatch, the last "*" takes one more character.
bool MatchItems(const std::u32string& text, const std::vector<PatternItem>& items) {
  std::size_t t = 0;
  std::size_t p = 0;
  std::size_t star = std::string::npos;
  std::size_t star_text = 0;
  while (t < text.size()) {
    if (p < items.size() && items[p].kind == PatternItem::Kind::AnyRun) {
      star = p++;
      star_text = t;
    } else if (p < items.size() && items[p].Matches(text[t])) {
      ++p;
      ++t;
    } else if (star != std::string::npos) {
      p = star + 1;
      t = ++star_text;
    } else {
      return false;
    }
  }
  while (p < items.size() && items[p].kind == PatternItem::Kind::AnyRun) ++p;
  return p == items.size();
}

}  // namespace

bool Like(const std::string& text, const std::string& pattern) {
  return MatchItems(ansi::DecodeUtf8(UCase(text)), ParsePattern(ansi::DecodeUtf8(UCase(pattern))));
}

}  // namespace platform::vb
