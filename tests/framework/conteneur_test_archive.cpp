// The archive member "ZOLTW.ZIP" of a container of version 3.0.

#include "conteneur_test_fixture.h"
#include "test_support/scripted_interaction.h"
#include "test_zip/zip_builder.h"

namespace {

using conteneur_test::ConteneurTest;
using conteneur_test::EveryByte;
using GESTFICH::Fichier_Conteneur_Lit;
using Names = std::set<std::string>;

class ArchiveMemberTest : public ConteneurTest {
 protected:
  // A container of DEF.CNC and ZOLTW.ZIP (holding `entries`), written with `version`.
  void Pack(const std::vector<test_zip::ZipEntry>& entries, float version) {
    test_zip::WriteZip(temp_.host() / "src" / "ZOLTW.ZIP", entries);
    std::string comment = "DEPARTEMENTS\tTitre\t";
    const std::string list =
        Member("DEF.CNC", "definition") + "|" + temp_.windows("src\\ZOLTW.ZIP");
    // The writer returns the number of members packed. A failed ASSERT here leaves only this
    // helper, and the test that called it goes on.
    ASSERT_EQ(GESTFICH::Fichier_Conteneur_Ecrit(list, Target(), comment, version, "|"), 2);
  }
};

TEST_F(ArchiveMemberTest, TheDepartementsBuildUnpacksTheArchiveOfAVersion3Container) {
  Pack({{"ICO1.CNC", EveryByte()}, {"images/1BMP.CNC", "bitmap"}}, 3.0f);

  EXPECT_TRUE(Fichier_Conteneur_Lit(Target(), Out()));

  // The archive itself is gone once unpacked. The "/" in an entry name makes a subfolder, which
  // Tree lists as a name of its own.
  EXPECT_EQ(Tree("out"), (Names{"DEF.CNC", "ICO1.CNC", "images", "images/1BMP.CNC"}));
  EXPECT_EQ(ReadOut("ICO1.CNC"), EveryByte());
  EXPECT_EQ(ReadOut("images\\1BMP.CNC"), "bitmap");
}

TEST_F(ArchiveMemberTest, TheArchiveStaysAnOrdinaryMemberOtherwise) {
  struct Case {
    const char* label;
    bool with_archive;
    float version;
  };
  // Each row turns off one of the two conditions: the switch in the first, the version in the
  // second.
  const Case cases[] = {
      {"heat pumps and stations", false, 3.0f},
      {"departements, version 1.1", true, 1.1f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    GESTFICH::Conteneur_Avec_Archive(c.with_archive);
    // Files left by the previous turn would make the reader ask before replacing them, and no
    // answer is scripted here.
    std::filesystem::remove_all(temp_.host() / "out");
    std::filesystem::create_directory(temp_.host() / "out");
    Pack({{"ICO1.CNC", "icon"}}, c.version);

    EXPECT_TRUE(Fichier_Conteneur_Lit(Target(), Out()));

    EXPECT_EQ(Tree("out"), (Names{"DEF.CNC", "ZOLTW.ZIP"}));
    EXPECT_EQ(ReadOut("ZOLTW.ZIP"), temp_.Read("src\\ZOLTW.ZIP"));
  }
}

TEST_F(ArchiveMemberTest, AnEntryClimbingOutOfTheFolderFailsTheReadingAndWritesNothingOfIt) {
  Pack({{"ICO1.CNC", "icon"}, {"../x", "escaped"}}, 3.0f);
  // Taken after packing, so the target and the src files are already counted and only the reading
  // can make a difference.
  const Names before = Tree();
  test_support::ScriptedInteraction boxes;
  boxes.ExpectBoxStartingWith("Entrée refusée dans l'archive : ../x");

  EXPECT_FALSE(Fichier_Conteneur_Lit(Target(), Out()));

  // ICO1.CNC is missing although it is a sound entry and comes first: one bad name refuses the
  // whole archive. The members extracted before it stay, the archive among them.
  EXPECT_EQ(Tree("out"), (Names{"DEF.CNC", "ZOLTW.ZIP"}));
  // The whole test folder is compared because "../x", taken from out, would land beside it and not
  // inside it.
  Names after = Tree();
  after.erase("out/DEF.CNC");
  after.erase("out/ZOLTW.ZIP");
  EXPECT_EQ(after, before);
}

TEST_F(ArchiveMemberTest, AnUnreadableArchiveIsReportedAndTheMembersStay) {
  temp_.Write("src\\ZOLTW.ZIP", "this is no zip archive");
  std::string comment = "C";
  const std::string list = Member("DEF.CNC", "definition") + "|" + temp_.windows("src\\ZOLTW.ZIP");
  // The writer is called directly, since Pack would replace the text with a real archive. It packs
  // the bytes without minding that they are no archive.
  ASSERT_EQ(GESTFICH::Fichier_Conteneur_Ecrit(list, Target(), comment, 3.0f, "|"), 2);
  test_support::ScriptedInteraction boxes;
  boxes.ExpectBoxStartingWith("Ouverture de l'archive impossible");

  // Unlike a refused entry, an archive that cannot be opened is reported and the reading still
  // succeeds.
  EXPECT_TRUE(Fichier_Conteneur_Lit(Target(), Out()));

  EXPECT_EQ(boxes.Shown().at(0).title, "Gestion des Départements");
  EXPECT_EQ(Tree("out"), (Names{"DEF.CNC", "ZOLTW.ZIP"}));
}

}  // namespace
