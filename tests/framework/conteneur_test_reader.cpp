// Fichier_Conteneur_Lit: every member back into a folder, byte for byte.

#include "conteneur_test_fixture.h"
#include "test_support/scripted_interaction.h"

#include <map>
#include <set>
#include <vector>

namespace {

using conteneur_test::ConteneurTest;
using conteneur_test::EveryByte;
using conteneur_test::FileSizeLimit;
using conteneur_test::Pattern;
using GESTFICH::Fichier_Conteneur_Ecrit;
using GESTFICH::Fichier_Conteneur_Lit;
using platform::app::Answer;

// Packs members with the real writer, or writes a trailer by hand where its exact text matters,
// then reads the container back and compares the files byte for byte. Members are extracted from
// the last to the first, which fixes the order of the questions and what is already on disk when a
// reading stops. Boxes are scripted before the reading that shows them. Tests that read several
// times empty out between turns, so that old files raise no questions.
constexpr char kRefusedBox[] =
    "Le numero de version de ce fichier est incompatible.\rSon chargement est annulé.";

class ReaderTest : public ConteneurTest {
 protected:
  // Packs the members (name, bytes) into the target and checks it was written.
  void Pack(const std::vector<std::pair<std::string, std::string>>& members, float version = 0) {
    std::string list;
    // The list ends with a separator, and the count checked below shows that the empty piece after
    // it is not taken for a member. With no members the list is empty and the count is 0.
    for (const auto& [name, bytes] : members) list += Member(name, bytes) + "|";
    std::string comment = "DEPARTEMENTS\tTitre\t";
    // A version of 0 cannot reach the trailer as it stands: the reader refuses versions below 1,
    // yet it reads these containers.
    ASSERT_EQ(Fichier_Conteneur_Ecrit(list, Target(), comment, version, "|"),
              static_cast<std::int16_t>(members.size()));
  }
};

TEST_F(ReaderTest, EveryMemberComesBackByteForByteWhateverItsSize) {
  // The sizes fall one byte below, on and one byte above 10000 and 40000, where an error in block
  // copying would lose or repeat a byte. The empty member and the one holding just ";" check that
  // lengths, not separators, mark where members end.
  const std::vector<std::pair<std::string, std::string>> members = {
      {"TOUS.CNC", EveryByte(3)},
      {"VIDE.CNC", ""},
      {"UN.CNC", ";"},
      {"E9999.CNC", Pattern(9999)},
      {"E10000.CNC", Pattern(10000)},
      {"E10001.CNC", Pattern(10001)},
      {"L39999.CNC", Pattern(39999)},
      {"L40000.CNC", Pattern(40000)},
      {"L40001.CNC", Pattern(40001)},
      {"GRAND.CNC", Pattern(100001)},
  };
  Pack(members);

  ASSERT_TRUE(Fichier_Conteneur_Lit(Target(), temp_.windows("out")));  // no final "\"

  for (const auto& [name, bytes] : members) EXPECT_EQ(ReadOut(name), bytes) << name;
  EXPECT_EQ(Tree("out").size(), members.size());
}

TEST_F(ReaderTest, AMemberTakenWithItsBytesIsNotWrittenAndTheOthersAre) {
  const std::vector<std::pair<std::string, std::string>> members = {
      {"TOUS.CNC", EveryByte(3)}, {"VIDE.CNC", ""}, {"GRAND.CNC", Pattern(100001)}};
  Pack(members);
  std::map<std::string, std::string> taken;

  GESTFICH::Conteneur_Lu container(Target());
  // The callback receives each member's name and bytes. Returning true means the caller has taken
  // them and no file is written; false leaves the member to be written to the folder as usual. The
  // bytes may be moved from when true is returned.
  ASSERT_TRUE(container.Lit(Out(), {}, [&](const std::string& name, std::string& bytes) {
    if (name == "VIDE.CNC") return false;
    taken[name] = std::move(bytes);
    return true;
  }));

  EXPECT_EQ(taken, (std::map<std::string, std::string>{{"TOUS.CNC", EveryByte(3)}, {"GRAND.CNC", Pattern(100001)}}));
  EXPECT_EQ(Tree("out"), std::set<std::string>{"VIDE.CNC"});
}

TEST_F(ReaderTest, AContainerWithoutMembersIsReadAndGivesNothing) {
  Pack({});
  EXPECT_TRUE(Fichier_Conteneur_Lit(Target(), Out()));
  EXPECT_TRUE(Tree("out").empty());
}

TEST_F(ReaderTest, OlderAndForeignVersionTextsAreRead) {
  struct Case {
    const char* label;
    std::string trailer;
  };
  // The lengths 2 and 3 split "aabbb" into "aa" and "bbb". Version 1 has no comment field, so its
  // count stands directly before the version; from 1.1 on the comment comes between them. Comma
  // and point are both accepted, although the fixture sets the comma.
  const Case cases[] = {
      {"1.0 has no comment", ";A.CNC;2;B.CNC;3;2;1"},
      {"1,0", ";A.CNC;2;B.CNC;3;2;1,0"},
      {"1.1 with a point", ";A.CNC;2;B.CNC;3;2;C;1.1"},
      {"2.5", ";A.CNC;2;B.CNC;3;2;C;2,5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove_all(temp_.host() / "out");
    std::filesystem::create_directory(temp_.host() / "out");
    temp_.Write("cible.CAT", "aabbb" + c.trailer);

    EXPECT_TRUE(Fichier_Conteneur_Lit(Target(), Out()));

    EXPECT_EQ(ReadOut("A.CNC"), "aa");
    EXPECT_EQ(ReadOut("B.CNC"), "bbb");
  }
}

TEST_F(ReaderTest, AVersionBelowOneIsRefusedWithItsBox) {
  // Text that is not a number is refused just like a version that is too low.
  for (const std::string version : {"0,9", "0.9", "0", "abc"}) {
    SCOPED_TRACE(version);
    temp_.Write("cible.CAT", "aa;A.CNC;2;1;C;" + version);
    test_support::ScriptedInteraction boxes;
    boxes.ExpectBox(kRefusedBox);

    EXPECT_FALSE(Fichier_Conteneur_Lit(Target(), Out()));

    EXPECT_EQ(boxes.Shown().at(0).buttons, platform::app::Buttons::OK);
    EXPECT_EQ(boxes.Shown().at(0).title, "Gestion des Départements");
    EXPECT_TRUE(Tree("out").empty());
  }
}

TEST_F(ReaderTest, AsksOncePerExistingFileAndYesReplacesItWhole) {
  Pack({{"A.CNC", "new a"}, {"B.CNC", "new b"}, {"C.CNC", "new c"}});
  // The old contents are longer than the new ones, so a replacement that did not cut the file
  // would leave a tail of old bytes.
  temp_.Write("out\\A.CNC", "an older, much longer content of A");
  temp_.Write("out\\C.CNC", "old c, longer too");
  test_support::ScriptedInteraction boxes;
  // C is asked about before A because the last member is extracted first. B does not exist yet and
  // raises no question.
  boxes.ExpectBox("Voulez-vous écraser le fichier '" + Out() + "C.CNC' ?", Answer::Yes)
      .ExpectBox("Voulez-vous écraser le fichier '" + Out() + "A.CNC' ?", Answer::Yes);

  EXPECT_TRUE(Fichier_Conteneur_Lit(Target(), Out()));

  EXPECT_EQ(ReadOut("A.CNC"), "new a");
  EXPECT_EQ(ReadOut("B.CNC"), "new b");
  EXPECT_EQ(ReadOut("C.CNC"), "new c");
  for (const auto& box : boxes.Shown()) {
    EXPECT_EQ(box.title, "Ouverture fichier ZOLTWIN");
    EXPECT_EQ(box.buttons, platform::app::Buttons::YesNo);
    EXPECT_EQ(box.icon, platform::app::Icon::None);
  }
}

TEST_F(ReaderTest, NoToTheQuestionStopsTheReadingAndKeepsWhatWasWritten) {
  Pack({{"A.CNC", "new a"}, {"B.CNC", "new b"}, {"C.CNC", "new c"}});
  temp_.Write("out\\B.CNC", "old b");
  test_support::ScriptedInteraction boxes;
  boxes.ExpectBox("Voulez-vous écraser le fichier '" + Out() + "B.CNC' ?", Answer::No);

  EXPECT_FALSE(Fichier_Conteneur_Lit(Target(), Out()));

  EXPECT_EQ(ReadOut("C.CNC"), "new c");  // the last member comes first
  EXPECT_EQ(ReadOut("B.CNC"), "old b");
  // A.CNC is absent because the reading stops at B and never reaches it; C, written before the
  // question, is not taken back.
  EXPECT_EQ(Tree("out"), (std::set<std::string>{"B.CNC", "C.CNC"}));
}

TEST_F(ReaderTest, AFullDiskWhileAMemberIsWrittenFailsWithItsBox) {
  Pack({{"GRAND.CNC", Pattern(200000)}});
  test_support::ScriptedInteraction boxes;
  boxes.ExpectBox(
      "Le poste de travail est saturé.\rLa mémoire disponible est insuffisante. Redémarrez votre "
      "ordinateur et essayez à nouveau l'exécution de ce programme.");
  {
    // The limit of 50000 bytes stops the 200000-byte member partway. It lives in its own block so
    // that it is lifted before the checks that follow.
    const FileSizeLimit limit(50000);
    EXPECT_FALSE(Fichier_Conteneur_Lit(Target(), Out()));
  }
  EXPECT_EQ(boxes.Shown().at(0).title, "Lecture des fichiers VESTRALON");
  EXPECT_EQ(boxes.Shown().at(0).buttons, platform::app::Buttons::OKCancel);
  EXPECT_EQ(boxes.Shown().at(0).icon, platform::app::Icon::Stop);
}

TEST_F(ReaderTest, OnlyTheDepartementsBuildDeletesTheTemporaryArchiveWhenReading) {
  Pack({{"A.CNC", "a"}});
  for (const bool with_archive : {true, false}) {
    SCOPED_TRACE(with_archive);
    GESTFICH::Conteneur_Avec_Archive(with_archive);
    std::filesystem::remove_all(temp_.host() / "out");
    std::filesystem::create_directory(temp_.host() / "out");
    // This file lies in the program's temporary folder and is not part of the container, whose one
    // member is A.CNC. With the switch on, the reading deletes it even though there is no archive
    // to unpack.
    temp_.Write("TMP\\ZOLTW.ZIP", "zip");

    EXPECT_TRUE(Fichier_Conteneur_Lit(Target(), Out()));

    EXPECT_EQ(std::filesystem::exists(temp_.host() / "TMP" / "ZOLTW.ZIP"), !with_archive);
  }
}

}  // namespace
