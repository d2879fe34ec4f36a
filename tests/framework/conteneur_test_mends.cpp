// A trailer is outside input: its names choose files and its lengths choose bytes. One that
// cannot be trusted is refused before anything is written.

#include "conteneur_test_fixture.h"
#include "test_support/scripted_interaction.h"

namespace {

using conteneur_test::ConteneurTest;
using GESTFICH::Fichier_Conteneur_Lit;

constexpr char kRefusedBox[] =
    "Le numero de version de ce fichier est incompatible.\rSon chargement est annulé.";

struct CraftedCase {
  const char* label;
  std::string bytes;  // a sound member OK.CNC (2 bytes) first, then the crafted one
  const char* name;   // the name the box shows as refused; none for a length refused
};

TEST_F(ConteneurTest, ATrailerWithAnUnsafeNameOrLengthIsRefusedAndNothingIsWritten) {
  const CraftedCase cases[] = {
      {"parent folder", "okxx;OK.CNC;2;..\\x;2;2;C;1,1", "..\\x"},
      {"dot dot", "okxx;OK.CNC;2;..;2;2;C;1,1", ".."},
      {"dot", "okxx;OK.CNC;2;.;2;2;C;1,1", "."},
      {"absolute Windows path", "okxx;OK.CNC;2;\\tmp\\catalogue-absolu;2;2;C;1,1", "\\tmp\\catalogue-absolu"},
      {"absolute host path", "okxx;OK.CNC;2;/tmp/catalogue-absolu;2;2;C;1,1", "/tmp/catalogue-absolu"},
      {"drive", "okxx;OK.CNC;2;C:x;2;2;C;1,1", "C:x"},
      {"subfolder", "okxx;OK.CNC;2;sous\\x;2;2;C;1,1", "sous\\x"},
      {"control character", "okxx;OK.CNC;2;x\x01;2;2;C;1,1", "x?"},
      {"empty name", "okxx;OK.CNC;2;;2;2;C;1,1", ""},
      {"negative length", "okxx;OK.CNC;2;X;-2;2;C;1,1", nullptr},
      {"length not a number", "okxx;OK.CNC;2;X;deux;2;C;1,1", nullptr},
      {"empty length", "okxx;OK.CNC;2;X;;2;C;1,1", nullptr},
      {"length beyond the data", "okxx;OK.CNC;2;X;5;2;C;1,1", nullptr},
      {"lengths adding up beyond the data", "okxx;OK.CNC;3;X;2;2;C;1,1", nullptr},
      {"huge length", "okxx;OK.CNC;2;X;99999999999999999999;2;C;1,1", nullptr},
      {"wildcard", "okxx;OK.CNC;2;DON*.CNC;2;2;C;1,1", "DON*.CNC"},
      {"question mark", "okxx;OK.CNC;2;DON?.CNC;2;2;C;1,1", "DON?.CNC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    temp_.Write("cible.CAT", c.bytes);
    const std::set<std::string> before = Tree();
    test_support::ScriptedInteraction boxes;
    boxes.ExpectBox(c.name != nullptr ? conteneur_test::NameRefusedBox(c.name) : std::string(kRefusedBox));

    EXPECT_FALSE(Fichier_Conteneur_Lit(Target(), Out()));

    EXPECT_EQ(Tree(), before);
    EXPECT_FALSE(std::filesystem::exists("/tmp/catalogue-absolu"));
  }
}

}  // namespace
