// Fichier_Conteneur_Ecrit: the member bytes back to back, then the trailer.

#include "conteneur_test_fixture.h"
#include "test_support/scripted_interaction.h"

#include <filesystem>

namespace {

using conteneur_test::ConteneurTest;
using conteneur_test::FileSizeLimit;
using conteneur_test::Pattern;
using GESTFICH::Fichier_Conteneur_Ecrit;

constexpr char kMissingBox[] =
    "Un fichier est introuvable ou inaccessible !\rL'enregistrement est annulé.";

TEST_F(ConteneurTest, WritesTheMembersThenTheirTrailer) {
  const std::string xa = Pattern(766);
  const std::string xb = "B";
  const std::string list = Member("XA.CNC", xa) + "|" + Member("XB.CNC", xb) + "|";
  // Not const, because the writer receives the variable itself and may change its text.
  std::string comment = "X\tT\t";

  // Version 0 asks for the default, 1.1. The result is the number of members written.
  EXPECT_EQ(Fichier_Conteneur_Ecrit(list, Target(), comment, 0, "|"), 2);

  // The 766 bytes of XA and the single byte of XB come first. Then each member adds ";name;size",
  // followed by the count 2, the comment and the version. No separator stands between the members'
  // bytes, so only the sizes tell where one ends.
  EXPECT_EQ(temp_.Read("cible.CAT"), xa + xb + ";XA.CNC;766;XB.CNC;1;2;X\tT\t;1,1");
}

// A catalogue reached through a link is written where the link points: the link stays, and
// every name of the catalogue gives the new container.
TEST_F(ConteneurTest, ATargetThatIsALinkIsWrittenThroughIt) {
  // The old content makes the rewrite visible. The link made next is relative, so it is resolved
  // from the folder that holds cible.CAT.
  temp_.Write("etude/VRAI.CAT", "old");
  std::filesystem::create_symlink("etude/VRAI.CAT", temp_.host() / "cible.CAT");
  std::string comment = "X";
  EXPECT_EQ(Fichier_Conteneur_Ecrit(Member("XA.CNC", "A") + "|", Target(), comment, 0, "|"), 1);
  // Renaming a finished file over cible.CAT would turn the link into a plain file and leave
  // VRAI.CAT with its old content.
  EXPECT_TRUE(std::filesystem::is_symlink(temp_.host() / "cible.CAT"));
  EXPECT_EQ(temp_.Read("etude/VRAI.CAT"), "A;XA.CNC;1;1;X;1,1");
}

TEST_F(ConteneurTest, TheVersionIsWrittenWithTheRegionalSeparator) {
  struct Case {
    char separator;
    float version;
    std::string trailer;
  };
  // With no member the trailer still has an empty name, a size of 0 and a count of 0, hence
  // ";;0;0;". Version 0 becomes 1.1, and 3.0 is written without decimals, so no separator shows.
  const Case cases[] = {
      {',', 0.0f, ";;0;0;C;1,1"},
      {',', 1.1f, ";;0;0;C;1,1"},
      {'.', 0.0f, ";;0;0;C;1.1"},
      {',', 3.0f, ";;0;0;C;3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trailer);
    platform::vb::SetDecimalSeparator(c.separator);
    std::string comment = "C";
    EXPECT_EQ(Fichier_Conteneur_Ecrit("", Target(), comment, c.version, "|"), 0);
    EXPECT_EQ(temp_.Read("cible.CAT"), c.trailer);
  }
}

TEST_F(ConteneurTest, AFinalSeparatorAddsNoMember) {
  const std::string a = Member("A.CNC", "aa");
  const std::string b = Member("B.CNC", "");
  // Both lists hold two members: a "|" at the very end closes the last one and opens no empty
  // third. B.CNC has no bytes but is still counted and listed with size 0.
  for (const std::string& list : {a + "|" + b, a + "|" + b + "|"}) {
    SCOPED_TRACE(list);
    std::string comment = "C";
    EXPECT_EQ(Fichier_Conteneur_Ecrit(list, Target(), comment, 1.1f, "|"), 2);
    EXPECT_EQ(temp_.Read("cible.CAT"), "aa;A.CNC;2;B.CNC;0;2;C;1,1");
  }
}

// A ";" inside the comment would be taken for a field boundary when the trailer is read from its
// end, so each becomes ",". The caller's variable keeps its outer spaces, while the text written
// to the file is trimmed.
TEST_F(ConteneurTest, TheCommentLosesItsSemicolonsInTheCallersVariableToo) {
  std::string comment = "  AB;Titre;  ";
  Fichier_Conteneur_Ecrit(Member("A.CNC", "a"), Target(), comment, 0, "|");
  EXPECT_EQ(comment, "  AB,Titre,  ");
  EXPECT_EQ(temp_.Read("cible.CAT"), "a;A.CNC;1;1;AB,Titre,;1,1");
}

TEST_F(ConteneurTest, NamesAndCommentAreWrittenInWindows1252) {
  std::string comment = "DEPARTEMENTS\tDépartements\t";
  Fichier_Conteneur_Ecrit(Member("Été.CNC", "e"), Target(), comment, 0, "|");
  // Each accented letter takes one byte in the file: \xc9 for the capital and \xe9 for the small
  // one, where the UTF-8 strings passed in use two.
  EXPECT_EQ(temp_.Read("cible.CAT"), "e;\xc9t\xe9.CNC;1;1;DEPARTEMENTS\tD\xe9partements\t;1,1");
}

TEST_F(ConteneurTest, AMemberThatCannotBeFoundCancelsTheWritingAndKeepsTheTarget) {
  const std::string a = Member("A.CNC", "a");
  const std::string b = Member("B.CNC", "b");
  const std::string missing = temp_.windows("src\\ABSENT.CNC");
  struct Case {
    std::string list;
    std::int16_t result;
  };
  // The result is minus the position of the first member that is not found. An empty name between
  // two separators counts as a member, so "a||b" fails at 2 and "|a" at 1, unlike the empty end of
  // a list.
  const Case cases[] = {
      {a + "|" + missing + "|" + b + "|", -2},
      {missing, -1},
      {a + "||" + b, -2},
      {"|" + a, -1},
  };
  // Written once, before the loop, so each row also proves that the row before it left the target
  // alone.
  temp_.Write("cible.CAT", "old catalogue");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    test_support::ScriptedInteraction boxes;
    // The box offers OK and Cancel, but OK does not resume the writing: the negative result stays
    // and the target is kept.
    boxes.ExpectBox(kMissingBox, platform::app::Answer::OK);
    std::string comment = "C";

    EXPECT_EQ(Fichier_Conteneur_Ecrit(c.list, Target(), comment, 0, "|"), c.result);

    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].buttons, platform::app::Buttons::OKCancel);
    EXPECT_EQ(boxes.Shown()[0].icon, platform::app::Icon::Stop);
    EXPECT_EQ(boxes.Shown()[0].title, "Gestion des Départements");
    EXPECT_EQ(temp_.Read("cible.CAT"), "old catalogue");
    // The full listing also catches a partial or temporary file left behind by the cancelled
    // writing.
    EXPECT_EQ(Tree(),
              (std::set<std::string>{"TMP", "src", "src/A.CNC", "src/B.CNC", "out", "cible.CAT"}));
  }
}

TEST_F(ConteneurTest, ADiskThatFillsUpWhileTheTargetIsReplacedLeavesTheOldCatalogue) {
  const std::string old_catalogue = Pattern(3000);
  temp_.Write("cible.CAT", old_catalogue);
  // Built before the limit applies, since B.CNC alone is larger than 25000 bytes. Together the
  // members need 50000, so the new container cannot be completed.
  const std::string list = Member("A.CNC", Pattern(20000)) + "|" + Member("B.CNC", Pattern(30000));
  std::string comment = "C";
  {
    const FileSizeLimit limit(25000);
    // A failed write gives 0, the same result as an empty list, and not the negative position used
    // for a missing member.
    EXPECT_EQ(Fichier_Conteneur_Ecrit(list, Target(), comment, 0, "|"), 0);
  }
  EXPECT_EQ(temp_.Read("cible.CAT"), old_catalogue);
  EXPECT_EQ(Tree(),
            (std::set<std::string>{"TMP", "src", "src/A.CNC", "src/B.CNC", "out", "cible.CAT"}));
}

TEST_F(ConteneurTest, OnlyTheDepartementsBuildDeletesTheTemporaryArchive) {
  for (const bool with_archive : {true, false}) {
    SCOPED_TRACE(with_archive);
    GESTFICH::Conteneur_Avec_Archive(with_archive);
    // Written again in each round, because the round with the archive setting on deletes it. With
    // the setting off it must still be there after the same successful write.
    temp_.Write("TMP\\ZOLTW.ZIP", "zip");
    std::string comment = "C";
    EXPECT_EQ(Fichier_Conteneur_Ecrit(Member("A.CNC", "a"), Target(), comment, 0, "|"), 1);
    EXPECT_EQ(std::filesystem::exists(temp_.host() / "TMP" / "ZOLTW.ZIP"), !with_archive);
  }
}

}  // namespace
