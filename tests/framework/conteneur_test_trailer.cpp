// Fichier_Version and Fichier_Commentaire read the end of a file and never show a box.

#include "conteneur_test_fixture.h"
#include "platform/files/read_log.h"
#include "test_support/scripted_interaction.h"

#include <cstdint>

namespace {

using conteneur_test::ConteneurTest;

// One file content with what both readers must give for it. A version of 0 stands for a trailer
// that could not be read, and an empty comment stands for both a blank comment and a missing one.
struct TrailerCase {
  const char* label;
  std::string bytes;
  float version;
  std::string comment;
};

TEST_F(ConteneurTest, VersionAndCommentComeFromTheEndOfTheTrailer) {
  // The version is the text after the last ";", and the comment is the text between the last two.
  // In "ab;A;2;1;1" that text is the member count "1", so a version of 1.0 or less must give no
  // comment.
  const TrailerCase cases[] = {
      {"comma", "ab;A;2;1;DEPARTEMENTS\tTitre\t;1,1", 1.1f, "DEPARTEMENTS\tTitre\t"},
      {"point", "ab;A;2;1;DEPARTEMENTS\tTitre\t;1.1", 1.1f, "DEPARTEMENTS\tTitre\t"},
      {"above 1.1", ";;0;0;X\tT\t;3", 3.0f, "X\tT\t"},
      {"empty comment", ";;0;0;;1,1", 1.1f, ""},
      {"version 1.0 has no comment", "ab;A;2;1;1", 1.0f, ""},
      {"below 1.0", "ab;A;2;1;C;0,9", 0.9f, ""},
      {"version of 9 characters", ";;0;0;C;1,1000000", 1.1f, "C"},
      {"version of 10 characters", ";;0;0;C;1,10000000", 0.0f, ""},
      {"no separator", "1,1", 0.0f, ""},
      {"comment without its separator", "C;1,1", 1.1f, ""},
      {"empty file", "", 0.0f, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    temp_.Write("f.CAT", c.bytes);
    EXPECT_FLOAT_EQ(GESTFICH::Fichier_Version(temp_.windows("f.CAT")), c.version);
    EXPECT_EQ(GESTFICH::Fichier_Commentaire(temp_.windows("f.CAT")), c.comment);
  }
}

TEST_F(ConteneurTest, AMissingFileHasNoVersionNorCommentAndIsNotCreated) {
  EXPECT_EQ(GESTFICH::Fichier_Version(temp_.windows("absent.CAT")), 0.0f);
  EXPECT_EQ(GESTFICH::Fichier_Commentaire(temp_.windows("absent.CAT")), "");
  // Opening in binary mode creates a missing file, so a reader that did not look first would leave
  // an empty absent.CAT here.
  EXPECT_FALSE(std::filesystem::exists(temp_.host() / "absent.CAT"));
}

TEST_F(ConteneurTest, TheCommentIsReadBackFromWindows1252) {
  temp_.Write("f.CAT", ";;0;0;DEPARTEMENTS\tD\xe9partements\t;1,1");
  EXPECT_EQ(GESTFICH::Fichier_Commentaire(temp_.windows("f.CAT")), "DEPARTEMENTS\tDépartements\t");
}

}  // namespace

namespace {

// A large file without ";" (sparse: it costs no disk) is refused from a few bytes at its
// end: reading it back to its start took seconds a megabyte and its size twice in memory.
TEST_F(ConteneurTest, AFileWithoutTrailerIsRefusedWithinABoundedReadFromItsEnd) {
  temp_.Write("GRAND.CAT", "");
  // Growing the file fills it with zero bytes, so no ";" is found however far back a reader goes.
  std::filesystem::resize_file(temp_.host() / "GRAND.CAT", std::uintmax_t{256} << 20);
  const std::string fichier = temp_.windows("GRAND.CAT");
  test_support::ScriptedInteraction boxes;
  boxes.ExpectBox("Le numero de version de ce fichier est incompatible.\rSon chargement est annulé.");
  // The counter is cumulative, so only its growth counts. It covers the three calls together,
  // which share the limit of 1048576 bytes.
  const std::uint64_t lus = platform::files::BytesReadSoFar();
  EXPECT_EQ(GESTFICH::Fichier_Version(fichier), 0.0f);
  EXPECT_EQ(GESTFICH::Fichier_Commentaire(fichier), "");
  EXPECT_FALSE(GESTFICH::Fichier_Conteneur_Lit(fichier, Out()));
  EXPECT_LT(platform::files::BytesReadSoFar() - lus, std::uint64_t{1} << 20) << "bytes read of 256 MB";
  EXPECT_TRUE(Tree("out").empty());
}

}  // namespace
