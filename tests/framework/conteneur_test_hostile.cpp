// Containers made to hurt: malformed trailers, archives that replace members or unpack to
// far more than they hold, links standing in the extraction folder, and names that belong
// to someone else.

#include "conteneur_test_fixture.h"
#include "test_support/scripted_interaction.h"
#include "test_zip/zip_builder.h"

#include <unistd.h>

namespace {

using conteneur_test::ConteneurTest;
using GESTFICH::Fichier_Conteneur_Lit;
using platform::app::Answer;
using Names = std::set<std::string>;

// Reads containers whose trailer, archive or surroundings are wrong, and checks both the box shown
// and what is left in the extraction folder. Malformed trailers are written as raw bytes and must
// be refused before any member is extracted. The archive tests pack a real container first, so
// DEF.CNC is already in place when the archive is judged, and a refusal leaves that member there.
// The message below is the one shown for a bad trailer, whichever of its fields is wrong.
constexpr char kRefused[] = "Le numero de version de ce fichier est incompatible.\rSon chargement est annulé.";

struct MalformedTrailer {
  const char* label;
  const char* bytes;
};

class MalformedTrailerTest : public ConteneurTest, public testing::WithParamInterface<MalformedTrailer> {};

TEST_P(MalformedTrailerTest, IsRefusedWithTheReaderBoxAndWritesNothing) {
  temp_.Write("cible.CAT", GetParam().bytes);
  test_support::ScriptedInteraction boxes;
  boxes.ExpectBox(kRefused);
  EXPECT_FALSE(Fichier_Conteneur_Lit(Target(), Out()));
  EXPECT_TRUE(Tree("out").empty());
}

// Read from the end, a trailer holds the version, the comment, the member count, then a length and
// a name for each member. In "data;A.CNC;5;1;C;1,1" one member claims 5 bytes where 4 precede the
// trailer. 32768 is one above the largest count, while 32767 is in range but needs far more names
// than the file holds. 1e39 exceeds the largest single, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Trailers, MalformedTrailerTest,
    testing::Values(MalformedTrailer{"Empty", ""}, MalformedTrailer{"NoSeparator", "no separator at all"},
                    MalformedTrailer{"VersionOnly", "1,1"},
                    MalformedTrailer{"NegativeCount", "data;A.CNC;4;-1;C;1,1"},
                    MalformedTrailer{"HexadecimalCount", "data;A.CNC;4;0x1;C;1,1"},
                    MalformedTrailer{"ExponentCount", "data;A.CNC;4;1e3;C;1,1"},
                    MalformedTrailer{"CountBeyondTheWriter", "data;A.CNC;4;32768;C;1,1"},
                    MalformedTrailer{"CountLongerThanTheFile", "data;A.CNC;4;32767;C;1,1"},
                    MalformedTrailer{"MoreMembersAnnouncedThanListed", ";OK.CNC;2;3;C;1,1"},
                    MalformedTrailer{"VersionBeyondASingle", "data;A.CNC;4;1;C;1e39"},
                    MalformedTrailer{"LengthBeyondTheData", "data;A.CNC;5;1;C;1,1"}),
    [](const testing::TestParamInfo<MalformedTrailer>& row) { return std::string(row.param.label); });

class HostileArchiveTest : public ConteneurTest {
 protected:
  void Pack(const std::vector<test_zip::ZipEntry>& entries) {
    test_zip::WriteZip(temp_.host() / "src" / "ZOLTW.ZIP", entries);
    std::string comment = "DEPARTEMENTS\tTitre\t";
    const std::string list = Member("DEF.CNC", "definition") + "|" + temp_.windows("src\\ZOLTW.ZIP");
    ASSERT_EQ(GESTFICH::Fichier_Conteneur_Ecrit(list, Target(), comment, 3.0f, "|"), 2);
  }
};

TEST_F(HostileArchiveTest, AnEntryNamedLikeAMemberIsReplacedOnlyAfterTheQuestion) {
  // The entry bears the name of the member packed beside it, so the question arises in an empty
  // folder, about a file the same reading has just written.
  Pack({{"DEF.CNC", "from the archive"}});
  {
    test_support::ScriptedInteraction boxes;
    boxes.ExpectBox("Voulez-vous écraser le fichier '" + Out() + "DEF.CNC' ?", Answer::No);
    EXPECT_FALSE(Fichier_Conteneur_Lit(Target(), Out()));
    EXPECT_EQ(ReadOut("DEF.CNC"), "definition");
  }
  // Without a fresh folder, the DEF.CNC left by the first reading would raise a question of its
  // own, and the single scripted answer would not be enough.
  std::filesystem::remove_all(temp_.host() / "out");
  std::filesystem::create_directory(temp_.host() / "out");
  test_support::ScriptedInteraction boxes;
  boxes.ExpectBox("Voulez-vous écraser le fichier '" + Out() + "DEF.CNC' ?", Answer::Yes);
  EXPECT_TRUE(Fichier_Conteneur_Lit(Target(), Out()));
  EXPECT_EQ(ReadOut("DEF.CNC"), "from the archive");
}

TEST_F(HostileArchiveTest, AnArchiveThatUnpacksFarBeyondItsSizeIsRefusedAndLeavesNothing) {
  // The second entry unpacks to 8 << 20, that is 8,388,608 zero bytes. The small one before it
  // would be acceptable alone, and shows that nothing is kept from a refused archive.
  Pack({{"SMALL.CNC", "kept only if the whole archive is"},
        {"ZERO.CNC", std::string(std::size_t{8} << 20, '\0'), test_zip::ZipEntry::Kind::File, true}});
  test_support::ScriptedInteraction boxes;
  boxes.ExpectBox("L'archive se décompresse au-delà de la taille admise.\rSon chargement est annulé.");
  EXPECT_FALSE(Fichier_Conteneur_Lit(Target(), Out()));
  // The archive file is gone too, whereas it stays in out after an entry with a climbing name.
  EXPECT_EQ(Tree("out"), Names{"DEF.CNC"});
}

TEST_F(HostileArchiveTest, ALinkUnderAnEntryNameIsReplacedNotWrittenThrough) {
  // A link that stays inside the folder, to the member the container has just written.
  std::filesystem::create_symlink(temp_.host() / "out" / "DEF.CNC", temp_.host() / "out" / "ICO1.CNC");
  // The link is made before its target exists; the reading then creates DEF.CNC as a member, and
  // the entry ICO1.CNC meets a link to it. Writing through the link would turn "definition" into
  // "icon".
  Pack({{"ICO1.CNC", "icon"}});
  test_support::ScriptedInteraction boxes;
  boxes.ExpectBox("Voulez-vous écraser le fichier '" + Out() + "ICO1.CNC' ?", Answer::Yes);
  EXPECT_TRUE(Fichier_Conteneur_Lit(Target(), Out()));
  EXPECT_EQ(ReadOut("DEF.CNC"), "definition");
  EXPECT_FALSE(std::filesystem::is_symlink(temp_.host() / "out" / "ICO1.CNC"));
  EXPECT_EQ(ReadOut("ICO1.CNC"), "icon");
}

TEST_F(ConteneurTest, ALinkUnderAMemberNameIsReplacedNotWrittenThrough) {
  temp_.Write("outside.txt", "precious");
  // Here the link leads out of the extraction folder, and a plain write to A.CNC would change
  // outside.txt. The question is still asked, as for an ordinary file.
  std::filesystem::create_symlink(temp_.host() / "outside.txt", temp_.host() / "out" / "A.CNC");
  std::string comment = "C";
  ASSERT_EQ(GESTFICH::Fichier_Conteneur_Ecrit(Member("A.CNC", "member"), Target(), comment, 0, "|"), 1);
  test_support::ScriptedInteraction boxes;
  boxes.ExpectBox("Voulez-vous écraser le fichier '" + Out() + "A.CNC' ?", Answer::Yes);
  EXPECT_TRUE(Fichier_Conteneur_Lit(Target(), Out()));
  EXPECT_EQ(temp_.Read("outside.txt"), "precious");
  EXPECT_EQ(ReadOut("A.CNC"), "member");
}

TEST_F(HostileArchiveTest, AForbiddenNameInTheMembersOrTheArchiveRefusesTheContainer) {
  // The caller supplies this rule, and the reader must apply it to member names and archive
  // entries alike. Both refusals show the same box.
  const auto forbidden = [](const std::string& name) { return name == "~OTHERADEF.CNC"; };
  Pack({{"~OTHERADEF.CNC", "not mine"}});
  {
    test_support::ScriptedInteraction boxes;
    boxes.ExpectBox(conteneur_test::NameRefusedBox("~OTHERADEF.CNC"));
    EXPECT_FALSE(Fichier_Conteneur_Lit(Target(), Out(), forbidden));
  }
  EXPECT_EQ(Tree("out"), Names{"DEF.CNC"});

  std::string comment = "C";
  ASSERT_EQ(GESTFICH::Fichier_Conteneur_Ecrit(Member("~OTHERADEF.CNC", "not mine"), Target(), comment, 0, "|"), 1);
  test_support::ScriptedInteraction boxes;
  boxes.ExpectBox(conteneur_test::NameRefusedBox("~OTHERADEF.CNC"));
  EXPECT_FALSE(Fichier_Conteneur_Lit(Target(), Out(), forbidden));
  // DEF.CNC is left from the first reading; the second container holds only the forbidden member
  // and adds nothing.
  EXPECT_EQ(Tree("out"), Names{"DEF.CNC"});
}

// A catalogue uses no more files than a container holds members: an archive of more is
// refused whole, before anything of it is written.
TEST_F(HostileArchiveTest, AnArchiveOfMoreEntriesThanAContainerHoldsIsRefusedAndLeavesNothing) {
  std::vector<test_zip::ZipEntry> entries;
  // The bound is inclusive: 0 to 32767 makes 32768 entries, one more than allowed. They are empty,
  // so their number and not their size causes the refusal.
  for (int k = 0; k <= 32767; ++k) entries.push_back({"F" + std::to_string(k) + ".CNC", ""});
  Pack(entries);
  test_support::ScriptedInteraction boxes;
  boxes.ExpectBox("L'archive contient plus de 32767 fichiers.\rSon chargement est annulé.");
  EXPECT_FALSE(Fichier_Conteneur_Lit(Target(), Out()));
  EXPECT_EQ(Tree("out"), Names{"DEF.CNC"});
}

}  // namespace
