/*
 * Checks how files are looked up by name or pattern, and how they are opened in each mode with the
 * boxes that errors and confirmations show. A lookup gives the name as the disk spells it, or an
 * empty string, and never a box in these tests. An opening gives a file number, or 0 when nothing
 * was opened, whether through an error, an unknown mode or a cancelled question. Boxes are
 * scripted before the call that shows them, so their text and order are part of what is checked.
 * The numbers opened are closed at the end of each test.
 */
#include "framework/gestfich.h"

#include "platform/files/binary_access.h"
#include "platform/files/file_table.h"
#include "platform/vb/error.h"
#include "test_support/scripted_interaction.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using platform::app::Answer;
using platform::app::Buttons;
using platform::app::Icon;

class FichierExisteTest : public testing::Test {
 protected:
  void SetUp() override {
    // Several names hold characters that mean something in a pattern, and others are there to be
    // matched by mistake. If "#" stood for a digit, "A#1.DAT" would find A11.DAT; it must find
    // nothing.
    for (const char* name : {"ABC.CAT", "~A1.CNC", "~B2.CNC", "X.CNC", "A#1.CAT", "A[1].CAT", "A[2.CAT",
                             "AB1.CAT", "A11.DAT", "Été.cat"}) {
      folder_.Write(name, "x");
    }
    std::filesystem::create_directory(folder_.host() / "SOUS");
  }
  test_support::TempFolder folder_;
};

TEST_F(FichierExisteTest, ReturnsTheFirstListedMatchAsListed) {
  struct Case {
    std::string query, expected;
  };
  // The name comes back alone, without its folder. "A?1.CAT" fits both A#1.CAT and AB1.CAT, and
  // the first one listed wins.
  const std::vector<Case> cases = {
      {"abc.cat", "ABC.CAT"},    // found whatever the case, spelt as listed
      {"~*.CNC", "~A1.CNC"},     // first match of the listing
      {"~*.ZZZ", ""},
      {"MISSING.CAT", ""},
      {"A#1.CAT", "A#1.CAT"},    // a name holding "#" finds itself
      {"a[1].cat", "A[1].CAT"},  // ... and one holding "["
      {"A[2.CAT", "A[2.CAT"},    // ... even when it is no valid pattern
      {"A#1.DAT", ""},           // "#" is no wildcard of the listing
      {"A?1.CAT", "A#1.CAT"},    // the pattern still applies to the other names
      {"été.CAT", "Été.cat"},
      {"SOUS", ""},              // folders are never found
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GESTFICH::Fichier_Existe(folder_.windows(c.query)), c.expected) << c.query;
  }
}

// A folder that does not exist and an empty path both give an empty string, so callers need no
// error handling around the lookup.
TEST_F(FichierExisteTest, ARefusedPathIsAMissingFile) {
  EXPECT_EQ(GESTFICH::Fichier_Existe(folder_.windows("NOFOLDER\\ABC.CAT")), "");
  EXPECT_EQ(GESTFICH::Fichier_Existe(""), "");
}

TEST_F(FichierExisteTest, RepertoireExisteFindsFoldersAndFiles) {
  EXPECT_TRUE(GESTFICH::Repertoire_Existe(folder_.windows("SOUS")));
  // The final backslash is optional and the case of the name does not matter.
  EXPECT_TRUE(GESTFICH::Repertoire_Existe(folder_.windows("SOUS\\")));
  EXPECT_TRUE(GESTFICH::Repertoire_Existe(folder_.windows("sous\\")));
  EXPECT_TRUE(GESTFICH::Repertoire_Existe(folder_.windows("ABC.CAT")));  // a file counts too
  EXPECT_FALSE(GESTFICH::Repertoire_Existe(folder_.windows("NOFOLDER\\")));
  EXPECT_TRUE(GESTFICH::Repertoire_Existe("\\"));
}

// Closes what a test opened, whatever happens.
class FichierOuvreTest : public testing::Test {
 protected:
  // Runs before folder_ is destroyed, so no file is still open when the folder goes. The check is
  // needed because a test may have closed a number itself, and a number given again later stands
  // twice in the list.
  void TearDown() override {
    for (std::int16_t number : opened_) {
      if (platform::files::IsOpen(number)) platform::files::Close(number);
    }
  }
  std::int16_t Open(const std::string& name, std::int16_t mode, std::int16_t length = 0,
                    bool confirm = false) {
    const std::int16_t number = GESTFICH::Fichier_Ouvre(folder_.windows(name), mode, length, confirm);
    // 0 means that nothing was opened, so it is not kept for closing.
    if (number != 0) opened_.push_back(number);
    return number;
  }
  test_support::TempFolder folder_;
  std::vector<std::int16_t> opened_;
};

TEST_F(FichierOuvreTest, BinaryModeCreatesAMissingFileEmpty) {
  const std::int16_t number = Open("NEW.BIN", GESTFICH::Binaire);
  ASSERT_GT(number, 0);
  EXPECT_EQ(platform::files::LOF(number), 0);
  EXPECT_TRUE(std::filesystem::exists(folder_.host() / "NEW.BIN"));
}

TEST_F(FichierOuvreTest, ModesKeepOrEmptyAnExistingFile) {
  struct Case {
    std::int16_t mode;
    std::int64_t length;
  };
  const std::vector<Case> cases = {
      {GESTFICH::Sortie, 0}, {GESTFICH::Entree, 5}, {GESTFICH::Ajout, 5},
      {GESTFICH::Aleatoire, 5}, {GESTFICH::Binaire, 5},
  };
  for (const auto& c : cases) {
    // Written anew for each mode, because Sortie empties the file. The other modes must still find
    // the 5 bytes of "hello".
    folder_.Write("OLD.TXT", "hello");
    const std::int16_t number = Open("OLD.TXT", c.mode, 1);
    ASSERT_GT(number, 0) << c.mode;
    EXPECT_EQ(platform::files::LOF(number), c.length) << c.mode;
    platform::files::Close(number);
  }
}

TEST_F(FichierOuvreTest, RandomModeUsesTheRecordLength) {
  const std::int16_t number = Open("REC.DAT", GESTFICH::Aleatoire, 10);
  ASSERT_GT(number, 0);
  // With records of 10 bytes, record 2 starts after byte 10 and the 16-bit value takes 2 more. The
  // length is 12 and not 20: the last record is not filled up.
  platform::files::Put(number, 2, std::int16_t{7});
  EXPECT_EQ(platform::files::LOF(number), 12);
}

TEST_F(FichierOuvreTest, AnUnknownModeOpensNothing) {
  EXPECT_EQ(Open("SIX.TXT", 6), 0);
  EXPECT_EQ(Open("ZERO.TXT", 0), 0);
  // The mode must be refused before the file is touched, or an empty file would be left behind.
  EXPECT_FALSE(std::filesystem::exists(folder_.host() / "SIX.TXT"));
}

TEST_F(FichierOuvreTest, AMissingInputFileShowsOneBoxAndGivesZero) {
  test_support::ScriptedInteraction boxes;
  const std::string path = folder_.windows("MISSING.TXT");
  // Error 53, file not found, has no explanation box of its own, unlike error 76 in the next test.
  boxes.ExpectBox("FileOpener : " + path + " " + platform::vb::ErrorDescription(53));
  EXPECT_EQ(Open("MISSING.TXT", GESTFICH::Entree), 0);
}

TEST_F(FichierOuvreTest, AListedErrorIsExplainedBeforeTheFileOpenerBox) {
  test_support::ScriptedInteraction boxes;
  const std::string path = folder_.windows("NOFOLDER\\X.TXT");
  // The explanation must come first and the FileOpener box second; the script expects them in this
  // order.
  boxes.ExpectBox("Ce chemin d'accès n'existe pas.");
  boxes.ExpectBox("FileOpener : " + path + " " + platform::vb::ErrorDescription(76));
  EXPECT_EQ(Open("NOFOLDER\\X.TXT", GESTFICH::Sortie), 0);
  ASSERT_EQ(boxes.Shown().size(), 2U);
  EXPECT_EQ(boxes.Shown()[0].title, "Erreur de fichier");
  EXPECT_EQ(boxes.Shown()[0].buttons, Buttons::OK);
  EXPECT_EQ(boxes.Shown()[0].icon, Icon::Exclamation);
  EXPECT_EQ(boxes.Shown()[1].buttons, Buttons::OK);
}

TEST_F(FichierOuvreTest, AFullFileTableEndsInZeroAfterOneBox) {
  // Fills the table with 255 open files, so that the next opening finds no free number. Each is
  // created by binary mode and stays open until the end of the test.
  for (int i = 0; i < 255; ++i) ASSERT_GT(Open("F" + std::to_string(i), GESTFICH::Binaire), 0);
  test_support::ScriptedInteraction boxes;
  boxes.ExpectBoxStartingWith("FileOpener : ");
  EXPECT_EQ(Open("ONE_MORE", GESTFICH::Binaire), 0);
}

TEST_F(FichierOuvreTest, ConfirmingAReplacementCanBeCancelled) {
  folder_.Write("OLD.TXT", "hello");
  test_support::ScriptedInteraction boxes;
  // The question must come before the opening, because opening in Sortie already empties the file.
  // After Cancel, "hello" must still be there.
  boxes.ExpectBox("Remplacer le contenu de " + folder_.windows("OLD.TXT") + " ?", Answer::Cancel);
  EXPECT_EQ(Open("OLD.TXT", GESTFICH::Sortie, 0, true), 0);
  EXPECT_EQ(folder_.Read("OLD.TXT"), "hello");
  ASSERT_EQ(boxes.Shown().size(), 1U);
  EXPECT_EQ(boxes.Shown()[0].title, "Remplacer le fichier ?");
  EXPECT_EQ(boxes.Shown()[0].buttons, Buttons::OKCancel);
  EXPECT_EQ(boxes.Shown()[0].icon, Icon::Exclamation);
}

TEST_F(FichierOuvreTest, ConfirmingACreation) {
  test_support::ScriptedInteraction boxes;
  const std::string path = folder_.windows("NEW.TXT");
  // Ajout would create the file on opening, so Cancel must leave no trace. The second call asks
  // the same question only because the first one created nothing.
  boxes.ExpectBox("Le fichier " + path + " n'éxiste pas.Voulez-vous le créer ?", Answer::Cancel);
  EXPECT_EQ(Open("NEW.TXT", GESTFICH::Ajout, 0, true), 0);
  EXPECT_FALSE(std::filesystem::exists(folder_.host() / "NEW.TXT"));

  boxes.ExpectBox("Le fichier " + path + " n'éxiste pas.Voulez-vous le créer ?", Answer::OK);
  EXPECT_GT(Open("NEW.TXT", GESTFICH::Ajout, 0, true), 0);
  EXPECT_TRUE(std::filesystem::exists(folder_.host() / "NEW.TXT"));
  EXPECT_EQ(boxes.Shown()[0].title, "créer le fichier ?");
  EXPECT_EQ(boxes.Shown()[0].icon, Icon::None);
}

TEST_F(FichierOuvreTest, AnExistingFileIsOpenedWithoutAQuestionInTheOtherModes) {
  // The confirmation is asked for, but reading replaces nothing and the file exists, so neither
  // question applies.
  folder_.Write("OLD.TXT", "hello");
  EXPECT_GT(Open("OLD.TXT", GESTFICH::Entree, 0, true), 0);
}

}  // namespace
