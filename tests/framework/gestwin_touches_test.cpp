/*
 * Checks which typed keys a grid cell accepts. Saisie_Touche_Filtre receives the cell's text, the
 * key, the cursor, the selection, the input type and whether the cell is editable, and answers by
 * rewriting the key in place: unchanged, replaced by another character, or 0. Tables of rows go
 * through ExpectKeys, which calls Filtered for each one; tests that care about the cursor, the
 * selection or the returned text call the filter directly. Every test first fixes the system
 * decimal separator, because the answer for type 10 follows it.
 */
#include "framework/gestwin.h"

#include "platform/vb/locale.h"
#include "platform/vb/variant.h"
#include "separateur_decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using platform::vb::Variant;

constexpr std::int16_t kBackspace = 8;
constexpr std::int16_t kTab = 9;
constexpr std::int16_t kEnter = 13;
// The filter refuses a key by setting it to 0, so an expected 0 means the character never reaches
// the cell.
constexpr std::int16_t kRefused = 0;

// The expected key is wider than the typed one so that it can hold either a character or kRefused.
struct KeyCase {
  std::int16_t input_type;
  std::string text;
  char key;
  std::int16_t expected;
};

// The key as the grid gets it back: cursor at 0, nothing selected, the cell editable.
std::int16_t Filtered(std::int16_t input_type, const Variant& text, std::int16_t key) {
  // The filter changes the key, the cursor and the selection through references, so it needs
  // variables of its own here; only the key is handed back.
  std::int16_t position = 0;
  std::int16_t selection = 0;
  GESTWIN::Saisie_Touche_Filtre(text, key, position, selection, input_type, true);
  return key;
}

void ExpectKeys(const std::vector<KeyCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(Filtered(c.input_type, c.text, c.key), c.expected)
        << "type " << c.input_type << ", text '" << c.text << "', key '" << c.key << "'";
  }
}

// With type 2 both '.' and ',' come out as ',', even though the system separator is a point here.
// A ',' on an empty cell becomes '0'. A text that already has either separator takes no second
// one, while "2." still accepts the digit '4'.
TEST(Saisie_Touche_Filtre, NumberWithDecimals) {
  const framework_test::SeparateurDecimal point('.');
  ExpectKeys({
      {2, "", '5', '5'},  // a first digit is kept as typed
      {2, "", '0', '0'},
      {2, "", ',', '0'},
      {2, "12", '.', ','},
      {2, "12", ',', ','},
      {2, "12", '3', '3'},
      {2, "12", 'a', kRefused},
      {2, "1.5", '.', kRefused},
      {2, "1.5", '7', '7'},
      {2, "1,", ',', kRefused},
      {2, "2.", '4', '4'},
      {2, "abc", 'z', 'z'},  // a text that is no number is left alone
  });
}

// Type 4 takes digits but neither sign nor separator, type 6 adds the date separators '/', '.' and
// '-', and type 7 refuses both kinds of quote.
TEST(Saisie_Touche_Filtre, WholeNumberDateAndText) {
  const framework_test::SeparateurDecimal comma(',');
  ExpectKeys({
      {4, "12", '5', '5'},
      {4, "12", '-', kRefused},
      {4, "12", ',', kRefused},
      {6, "01", '/', '/'},
      {6, "01", '.', '.'},
      {6, "01", '-', '-'},
      {6, "01", '9', '9'},
      {6, "01", 'a', kRefused},
      {7, "ab", '"', kRefused},
      {7, "ab", '\'', kRefused},
      {7, "ab", ';', ';'},
      {7, "ab", 'c', 'c'},
  });
}

// Only the item after the last ';' decides. In "1;3-5" that item is "3-5", which already has its
// '-', so another is refused; in "1-3;4" it is "4", so a '-' passes. Directly after a '-' or a ';'
// no new ';' may follow, as the item would be empty or half a range.
TEST(Saisie_Touche_Filtre, ListOfNumbersAndRanges) {
  const framework_test::SeparateurDecimal comma(',');
  ExpectKeys({
      {5, "1;3-", '-', kRefused},
      {5, "1;3-", ';', kRefused},
      {5, "1;3-", '4', '4'},
      {5, "1;3-5", '-', kRefused},
      {5, "1;3-5", ';', ';'},
      {5, "1;3-5", '7', '7'},
      {5, "1;3", '-', '-'},
      {5, "1-3;4", '-', '-'},  // a range in an earlier item does not count
      {5, "1;", ';', kRefused},
      {5, "1", 'a', kRefused},
  });
}

// Type 10 turns '.' and ',' into the system separator, but either one already in the text blocks a
// second: "12.5" refuses ',' although the separator in force is the comma.
TEST(Saisie_Touche_Filtre, DecimalWithTheSystemSeparator) {
  const framework_test::SeparateurDecimal comma(',');
  ExpectKeys({
      {10, "12,5", '.', kRefused},
      {10, "12,5", ',', kRefused},
      {10, "12.5", ',', kRefused},
      {10, "12", '.', ','},
      {10, "12", ',', ','},
      {10, "12", '3', '3'},
      {10, "12", '-', kRefused},
  });
}

TEST(Saisie_Touche_Filtre, DecimalSeparatorMayReplaceTheSelectedOne) {
  const framework_test::SeparateurDecimal comma(',');
  std::int16_t key = '.';
  // Positions count from 0, so 2 with a length of 1 covers the ','. The typed separator replaces
  // it and the text still has only one, which is why the key passes here and is refused in "12,5"
  // without a selection.
  std::int16_t position = 2;
  std::int16_t selection = 1;  // the "," of "12,5"
  const std::string after = GESTWIN::Saisie_Touche_Filtre("12,5", key, position, selection, 10, true);
  EXPECT_EQ(key, ',');
  EXPECT_EQ(after, "12,5");
}

TEST(Saisie_Touche_Filtre, DecimalKeepsTheSeparatorLearnedFirst) {
  const framework_test::SeparateurDecimal point('.');
  // The point is already the learned separator before the system setting changes to the comma, so
  // the ',' typed afterwards still comes back as '.'.
  EXPECT_EQ(GESTWIN::Separateur_Decimal_Appris(), ".");
  platform::vb::SetDecimalSeparator(',');
  EXPECT_EQ(Filtered(10, "12", ','), '.');
}

// Types without a rule, a negative one included, must not fall into the refusal of another type.
TEST(Saisie_Touche_Filtre, OtherInputTypesLetEveryKeyThrough) {
  const framework_test::SeparateurDecimal comma(',');
  ExpectKeys({{1, "", 'a', 'a'}, {3, "x", '"', '"'}, {8, "", '-', '-'}, {55, "", ';', ';'}, {-1, "", 'z', 'z'}});
}

// Enter and Tab leave the cell and Backspace only removes characters: every input type
// lets them through; a cell that cannot be edited still refuses Backspace.
TEST(Saisie_Touche_Filtre, EnterTabAndBackspace) {
  const framework_test::SeparateurDecimal comma(',');
  // Several of these texts refuse further separators, so a filter that applied its character rules
  // before looking at the control keys would fail here. Nine cells, two editable states and three
  // keys give 54 calls.
  const std::vector<std::pair<std::int16_t, std::string>> cells = {
      {2, ""}, {2, "1.5"}, {2, "12"}, {4, "12"}, {5, "1;3-"}, {6, "01/"}, {7, "ab"}, {10, "12,5"}, {1, "x"}};
  for (const auto& [input_type, text] : cells) {
    for (const bool editable : {true, false}) {
      for (const std::int16_t typed : {kEnter, kTab, kBackspace}) {
        std::int16_t key = typed;
        std::int16_t position = 1;
        std::int16_t selection = 1;
        GESTWIN::Saisie_Touche_Filtre(text, key, position, selection, input_type, editable);
        const bool passes = typed != kBackspace || editable;
        EXPECT_EQ(key, passes ? typed : kRefused)
            << "key " << typed << ", type " << input_type << ", text '" << text << "', editable " << editable;
      }
    }
  }
}

TEST(Saisie_Touche_Filtre, ACellThatCannotBeEditedRefusesEveryKey) {
  const framework_test::SeparateurDecimal comma(',');
  std::int16_t key = 'a';
  std::int16_t position = 1;
  std::int16_t selection = 1;
  GESTWIN::Saisie_Touche_Filtre("ab", key, position, selection, 7, false);
  EXPECT_EQ(key, kRefused);
  // The refusal drops the selection but keeps the cursor at 1, unlike a failure, which sets both
  // to 0.
  EXPECT_EQ(selection, 0);
  EXPECT_EQ(position, 1);
}

TEST(Saisie_Touche_Filtre, AFailureRefusesTheKeyAndClearsTheCursor) {
  const framework_test::SeparateurDecimal comma(',');
  struct FailureCase {
    Variant text;
    std::int16_t position;
    std::int16_t selection;
  };
  // A Null text, a negative cursor and a negative selection each make the filter fail. The key '5'
  // passes for type 4 with valid arguments, so its refusal can only come from the failure.
  const std::vector<FailureCase> cases = {{Variant::Null(), 1, 1}, {"12", -1, 0}, {"12", 1, -2}};
  for (const auto& c : cases) {
    std::int16_t key = '5';
    std::int16_t position = c.position;
    std::int16_t selection = c.selection;
    GESTWIN::Saisie_Touche_Filtre(c.text, key, position, selection, 4, true);
    EXPECT_EQ(key, kRefused) << c.text;
    EXPECT_EQ(position, 0);
    EXPECT_EQ(selection, 0);
  }
}

}  // namespace
