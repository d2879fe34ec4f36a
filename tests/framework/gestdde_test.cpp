/*
 * Checks the helpers that treat a string as a list of fields closed by a separator, then those
 * that split paths and create folders. The field helpers number from 1 and take the separator as
 * an argument, but they differ on a last field left without one: some supply the separator, others
 * take the text as it stands. The tables pin those differences, because callers combine the
 * helpers, for instance joining a head and a tail to replace a field. The folder tests work on
 * real files in a temporary folder of their own.
 */
#include "framework/gestdde.h"

#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct FieldCase {
  std::string text;
  std::int16_t k;
  std::string expected;
};

TEST(Champ_Extrait, ReturnsFieldKExactlyOrEmpty) {
  // The separator is supplied only when the text, without its trailing spaces, does not already
  // end with one. "A;  " thus ends at "A;" and has no field 2, while "A;B  " gets a separator
  // after its spaces and gives "B  ".
  const std::vector<FieldCase> cases = {
      {"A;B;C", 3, "C"},         // final separator supplied
      {"A;;C;", 2, ""},          // empty field
      {" A ;B;", 1, " A "},      // nothing trimmed
      {"A;B;C;", 0, ""},
      {"A;B;C;", -1, ""},
      {"A;B;C;", 4, ""},
      {"", 1, ""},
      {"A;  ", 2, ""},           // trailing spaces after the last separator are no field
      {"A;B  ", 2, "B  "},       // ... but stay inside a last field without separator
      {"   ", 1, "   "},         // a blank text gets its separator too
      {"é;çà;€", 2, "çà"},
      {"é;çà;€", 3, "€"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GESTDDE::Champ_Extrait(c.text, c.k, ";"), c.expected) << c.text << " / " << c.k;
  }
}

TEST(Champ_Extrait, UsesTheSeparatorItIsGiven) {
  EXPECT_EQ(GESTDDE::Champ_Extrait("1|2|3|", 2, "|"), "2");
  EXPECT_EQ(GESTDDE::Champ_Extrait("1;2|3;", 1, "|"), "1;2");
  EXPECT_EQ(GESTDDE::Champ_Extrait("a\tb\t", 2, "\t"), "b");
}

TEST(Champ_Nombre, CountsSeparatorsAndALoneField) {
  // The result is the number of separators, except that a text with none counts as 1 unless it is
  // blank. "A;B;C" therefore gives 2, although Champ_Extrait can still read its field 3.
  const std::vector<std::pair<std::string, std::int16_t>> cases = {
      {"A;B;C;", 3}, {"A;B;C", 2}, {"A", 1}, {"", 0}, {"   ", 0}, {";", 1}, {";;", 2},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(GESTDDE::Champ_Nombre(text, ";"), expected) << '"' << text << '"';
  }
}

TEST(Champ_Debut_Suite, HeadAndTailOfAFieldString) {
  // The head keeps the separator of its last field, and the tail starts at field k itself. A k
  // past the end gives the whole text as head and nothing as tail; a k of 0 gives the reverse.
  EXPECT_EQ(GESTDDE::Champ_Debut("A;B;C;", 2, ";"), "A;B;");
  EXPECT_EQ(GESTDDE::Champ_Debut("A;B;C;", 0, ";"), "");
  EXPECT_EQ(GESTDDE::Champ_Debut("A;B;C;", 5, ";"), "A;B;C;");
  EXPECT_EQ(GESTDDE::Champ_Debut("A;B;C", 3, ";"), "A;B;C");  // no separator supplied

  EXPECT_EQ(GESTDDE::Champ_Suite("A;B;C;", 2, ";"), "B;C;");
  EXPECT_EQ(GESTDDE::Champ_Suite("A;B;C;", 1, ";"), "A;B;C;");
  EXPECT_EQ(GESTDDE::Champ_Suite("A;B;C;", 0, ";"), "A;B;C;");
  EXPECT_EQ(GESTDDE::Champ_Suite("A;B;C;", 4, ";"), "");
  EXPECT_EQ(GESTDDE::Champ_Suite("A;B;C;", 5, ";"), "");
}

TEST(Champ_Debut_Suite, RebuildTheTextAndReplaceAField) {
  const std::string text = "A;B;C;D";
  // The head stops at field k-1 and the tail starts at k, so no character is lost or doubled. For
  // k = 3 the parts are "A;B;" and "C;D".
  for (std::int16_t k = 1; k <= 4; ++k) {
    EXPECT_EQ(GESTDDE::Champ_Debut(text, k - 1, ";") + GESTDDE::Champ_Suite(text, k, ";"), text) << k;
  }
  // Field 2 is left out by joining the head up to 1, "A;", to the tail from 3, "C;D". The new
  // value must bring its own separator, since neither part holds the one that closed field 2.
  const std::string replaced = GESTDDE::Champ_Debut(text, 1, ";") + "X" + ";" +
                               GESTDDE::Champ_Suite(text, 3, ";");
  EXPECT_EQ(replaced, "A;X;C;D");
}

struct PositionCase {
  std::string list;
  std::string value;
  std::int16_t expected;
};

TEST(Champ_Position, NumberOfTheFirstEqualField) {
  // The value is compared without its outer spaces, and a field may have one space before its
  // text. In "X; B;B;" field 2 therefore matches before the exact field 3. A separator at the
  // start of the list is not counted, so "A" is field 1 of ";A;B;".
  const std::vector<PositionCase> cases = {
      {"A;B;C;", "B", 2},
      {"A;B;C;", " A ", 1},
      {"A; B;", "B", 2},      // one space before the value is allowed
      {"AB;B;", "B", 2},
      {"A;BC;", "B", 0},      // no match of the beginning of a longer field
      {"a;b;", "B", 0},       // case matters
      {"   ", "A", 0},
      {"", "A", 0},
      {";A;B;", "A", 1},      // a leading separator: the value after it is field 1
      {"A;B;C", "C", 3},      // final separator supplied
      {"A;B;", "B;", 2},      // a value that brings its separator
      {"A;B;A;", "A", 1},     // the first equal field wins
      {"X; B;B;", "B", 2},
      {"12;5;", " 5", 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GESTDDE::Champ_Position(c.list, c.value, ";"), c.expected)
        << '"' << c.list << "\" / \"" << c.value << '"';
  }
}

struct RemoveCase {
  std::string list;
  std::string value;
  std::string expected;
};

TEST(Liste_Retire, DropsEveryEqualFieldAndKeepsTheRest) {
  // Only a field closed by its separator can be removed. In "A;B;A" the first "A;" goes, but the
  // last "A" has none and stays. A space before a field's text is ignored, one after it is not.
  const std::vector<RemoveCase> cases = {
      {"A;B;A;C;", "A", "B;C;"},
      {" A;B;", "A", "B;"},
      {"A;B;A", "A", "B;A"},     // a last field without separator always remains
      {" 5;7;", " 5", "7;"},
      {"A ;B;", "A", "A ;B;"},   // spaces before the separator: no match
      {"AB;B;", "B", "AB;"},
      {"", "A", ""},
      {"1|2|1|", "1", "1|2|1|"},  // another separator is an ordinary character
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GESTDDE::Liste_Retire(c.list, c.value, ";"), c.expected)
        << '"' << c.list << "\" / \"" << c.value << '"';
  }
  // With "|" as separator the same list has three closed fields, and both "1|" go. With ";" it is
  // one unclosed field and comes back whole.
  EXPECT_EQ(GESTDDE::Liste_Retire("1|2|1|", "1", "|"), "2|");
}

TEST(Fichier_Nom_Repertoire, SplitAPathAtItsLastBackslash) {
  struct Case {
    std::string path, name, folder;
  };
  // The folder keeps its final backslash, so folder and name joined give the path again. A path
  // without a backslash is all name, and one that ends with a backslash has an empty name.
  const std::vector<Case> cases = {
      {"C:\\X\\Y.CAT", "Y.CAT", "C:\\X\\"},
      {"C:\\X\\", "", "C:\\X\\"},
      {"Y.CAT", "Y.CAT", ""},
      {"C:/X/Y.CAT", "C:/X/Y.CAT", ""},  // "/" separates nothing
      {"\\tmp\\Études\\é.cat", "é.cat", "\\tmp\\Études\\"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GESTDDE::Fichier_Nom(c.path), c.name) << c.path;
    EXPECT_EQ(GESTDDE::Fichier_Repertoire(c.path), c.folder) << c.path;
  }
}

TEST(Repertoire_Creer, AnExistingFolderIsLeftAsItIs) {
  test_support::TempFolder folder;
  folder.Write("A\\keep.txt", "x");
  EXPECT_TRUE(GESTDDE::Repertoire_Creer(folder.windows("A\\")));
  EXPECT_TRUE(GESTDDE::Repertoire_Creer(folder.windows("A")));
  // The old content shows that the folder was not emptied or made anew.
  EXPECT_EQ(folder.Read("A\\keep.txt"), "x");
}

TEST(Repertoire_Creer, CreatesTheMissingParentsFirst) {
  test_support::TempFolder folder;
  // Only A exists, so B must be made before C: creating a single folder fails when its parent is
  // missing.
  std::filesystem::create_directory(folder.host() / "A");
  EXPECT_TRUE(GESTDDE::Repertoire_Creer(folder.windows("A\\B\\C\\")));
  EXPECT_TRUE(std::filesystem::is_directory(folder.host() / "A" / "B" / "C"));
}

TEST(Repertoire_Creer, FailsWhenAParentCannotBeMade) {
  test_support::TempFolder folder;
  // A plain file cannot hold a folder, so making F\B fails. The failure comes back as false and F
  // stays a file.
  folder.Write("F", "a file stands where the parent should be");
  EXPECT_FALSE(GESTDDE::Repertoire_Creer(folder.windows("F\\B\\")));
  EXPECT_FALSE(std::filesystem::exists(folder.host() / "F" / "B"));
}

}  // namespace
