// The three editors' main windows lay themselves out on every size change, maximising
// included, and show the whole text of their lists' and grids' cells and headers, or give it
// as a tooltip.
#include "trois_editeurs.h"

#include "platform/ui/layout_check.h"
#include "platform/ui/simulated_user.h"
#include "test_support/window_check.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;

struct Editeur_Cas {
  std::string nom;
  const Programme_Demo* programme;
  std::string famille;  // a family whose elements the table shows
};

const Editeur_Cas kEditeurs[] = {
    {"Dovrane", &kDovrane, "Bretagne"}, {"Hexolar", &kHexolar, "Résidentiel"}, {"Mistrel", &kMistrel, "Littoral"}};

void PrintTo(const Editeur_Cas& cas, std::ostream* os) { *os << cas.nom; }

class FenetresTailleTest : public FenetreDemoTest, public testing::WithParamInterface<Editeur_Cas> {
 protected:
  const Programme_Demo& Programme() const { return *GetParam().programme; }

  // The pane frame reaches the right edge and the foot of the window as the layout rules
  // place it, and the status bar spans the foot.
  void Remplit_La_Fenetre() {
    const platform::ui::Frame& pane = fenetre->fond(0);
    EXPECT_EQ(pane.Left() + pane.Width(), fenetre->Width() - 200);
    EXPECT_EQ(pane.Top() + pane.Height(), fenetre->Height() - fenetre->StatusBar1.Height() - 500);
    test_support::ExpectAlongTheFoot(*fenetre, fenetre->StatusBar1);
  }
};

TEST_P(FenetresTailleTest, AMaximisedWindowsControlsFillIt) {
  Demarrer(Programme());
  fenetre->WindowState(platform::ui::vbMaximized);
  user::ProcessEvents();
  ASSERT_EQ(fenetre->WindowState(), platform::ui::vbMaximized);
  Remplit_La_Fenetre();
  EXPECT_EQ(platform::ui::layout::Problems(*fenetre, kPages), std::vector<std::string>{});
  fenetre->WindowState(platform::ui::vbNormal);
  user::ProcessEvents();
  Remplit_La_Fenetre();
  test_support::CheckWindow(*fenetre, "normale_apres_maximum_" + GetParam().nom, kPages);
}

TEST_P(FenetresTailleTest, TheTablesHeadersAndCellsShowTheirTextWholeOrAsTooltips) {
  Demarrer(Programme());
  user::ClickNode(fenetre->TreeView1(0), Noeud(GetParam().famille));
  Bouton_Cliquer("tableau");
  ASSERT_GT(fenetre->ListView1(0).ListItems().Count(), 0);
  test_support::CheckWindow(*fenetre, "tableau_" + GetParam().nom, kPages);
}

INSTANTIATE_TEST_SUITE_P(Editeurs, FenetresTailleTest, testing::ValuesIn(kEditeurs),
                         [](const testing::TestParamInfo<Editeur_Cas>& cas) { return cas.param.nom; });

// Mistrel's station pages at the window's design size: the frequencies and the monthly
// data, all twelve months in view.
class PagesStationTailleTest : public FenetreDemoTest {};

TEST_F(PagesStationTailleTest, TheStationPagesShowEveryValueAndHeadingWholeOrAsTooltips) {
  Vue_Montrer(kMistrel, Vue::Techniques, "Littoral", "");
  auto& mistrel = static_cast<principale_mistrel&>(*fenetre);
  Onglet_Cliquer("FREQUENCE");
  test_support::CheckWindow(*fenetre, "mistrel_frequence", kPages);
  Onglet_Cliquer("DM");
  test_support::CheckWindow(*fenetre, "mistrel_mensuelle", kPages);
  EXPECT_EQ(platform::ui::layout::RowsShown(*mistrel.vaSpread3), 12);
}

}  // namespace
