// Mistrel's print request through the shown window on the demo stations, with the real print
// dialog: the station list whatever is selected, the sheet of the station shown even when the
// family was chosen, and a sheet refused while no station is shown; decoded from the queue
// file that the stand-in spooler is started on.
#include "mistrel_demo.h"

#include "dialogs/feuil_impression.h"
#include "impression_essai.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/locale.h"
#include "programme_essai/feuilles_essai.h"
#include "test_support/progress_seen.h"
#include "test_support/standin.h"
#include "test_support/window_check.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;
using impression_essai::Lu;

class ImpressionMistrelTest : public FenetreDemoTest {
 protected:
  void SetUp() override {
    platform::vb::SetDecimalSeparator(',');
    Demarrer(kMistrel);
    suite_->Ecrire("PARAMETR\\IMP_STD.DAT", impression_essai::Octets(impression_essai::Mise_en_Forme_Standard()));
    programme_essai::Entree(2)->FeuilleVB(&dialogue);
    spooler.emplace(suite_->Hote(), "ZOLT_SPL.EXE");
  }

  // Presses "imprime" and answers the dialog with the scope and the form (1 "TAB").
  void Imprimer(std::int16_t portee, std::int16_t forme) {
    boxes.WhenShown("feuil_impression", [&, portee, forme] {
      test_support::CheckWindow(dialogue, "mistrel_impression");
      dialogue.opt_select(portee).Value(true);
      dialogue.opt_imp(forme).Value(true);
      user::ClickButton(dialogue.Toolbar_principale, dialogue.Toolbar_principale.Buttons()("visu"));
    });
    user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("imprime"));
  }
  std::vector<Lu> Recu() {
    EXPECT_TRUE(spooler->WaitForCommandLines(1));
    std::ifstream lu(suite_->Hote("TMP/~~IMPA1.TMP"), std::ios::binary);
    return impression_essai::Decoder({std::istreambuf_iterator<char>(lu), std::istreambuf_iterator<char>()});
  }
  static std::vector<std::string> Textes(const std::vector<Lu>& lus, std::int16_t nature, std::int16_t colonne) {
    std::vector<std::string> textes;
    for (const Lu& lu : lus) {
      if (lu.nature == nature && lu.sous_nature == colonne) textes.push_back(lu.texte);
    }
    return textes;
  }

  feuil_impression dialogue;
  std::optional<test_support::StandIn> spooler;
};

TEST_F(ImpressionMistrelTest, TheListPrintsEveryDemoStationInTableOrderWhateverIsSelected) {
  user::ClickNode(fenetre->TreeView1(0), Premier_Element("Montagne"));
  Imprimer(1, 1);
  const std::vector<Lu> lus = Recu();
  const std::vector<std::string> noms = Textes(lus, 3, 2);
  ASSERT_EQ(noms.size(), 63u);
  EXPECT_EQ(noms.front(), "ABBEVILLE");
  EXPECT_EQ(noms[2], "LA HAGUE");
  const std::vector<std::string> codes = Textes(lus, 3, 1);
  EXPECT_EQ(codes[0], "01");
  EXPECT_EQ(codes[9], "10");
  EXPECT_EQ(codes.back(), "63");
  EXPECT_EQ(Textes(lus, 3, 3)[2], "MANCHE");
  EXPECT_EQ(Textes(lus, 2, 2), std::vector<std::string>{"Station"});
}

// The window does not yield while the list is prepared: the gauge and the status bar are
// seen as they are painted.
TEST_F(ImpressionMistrelTest, TheListShowsItsPreparationOnTheGaugeAndTheStatusBar) {
  user::ClickNode(fenetre->TreeView1(0), Premier_Element("Montagne"));
  const test_support::ProgressSeen progres(fenetre->gauge, fenetre->StatusBar1);
  Imprimer(1, 1);
  ASSERT_EQ(Textes(Recu(), 3, 2).size(), 63u);
  const std::vector<float> valeurs = progres.Values();
  ASSERT_GT(valeurs.size(), 20u);
  EXPECT_TRUE(std::is_sorted(valeurs.begin(), valeurs.end()));
  EXPECT_GT(valeurs.back(), 90.0f);
  EXPECT_EQ(progres.Seen().front().text, "Préparation du document...");
  EXPECT_FALSE(fenetre->gauge.Visible()) << "the gauge goes once the list is sent";
}

TEST_F(ImpressionMistrelTest, TheSheetPrintsTheStationShownEvenWithTheFamilyChosen) {
  user::ClickNode(fenetre->TreeView1(0), Premier_Element("Littoral"));
  Imprimer(1, 0);
  const std::vector<Lu> lus = Recu();
  const std::vector<std::string> valeurs = Textes(lus, 1, 3);
  EXPECT_NE(std::find(valeurs.begin(), valeurs.end(), ":  LA HAGUE"), valeurs.end());
  EXPECT_NE(std::find(valeurs.begin(), valeurs.end(), ":  MANCHE"), valeurs.end());
  EXPECT_EQ(Textes(lus, 3, 1).front(), "Nb jour");
}

TEST_F(ImpressionMistrelTest, ASheetWithNoStationShownIsRefusedWithTheTemplatesBox) {
  user::ClickNode(fenetre->TreeView1(0), Noeud("Littoral"));
  ASSERT_EQ(platform::vb::Val(fenetre->Element_Courant[0]), 0) << fenetre->Element_Courant[0];
  boxes.ExpectBox("Sélectionnez une famille ou un élément à imprimer...");
  Imprimer(1, 0);
  boxes.VerifyAndClear();
  EXPECT_TRUE(spooler->CommandLines().empty());
}

}  // namespace
