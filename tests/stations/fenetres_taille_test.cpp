// The three editors' main windows lay themselves out on every size change, maximising
// included, show every field of the record sheet from their minimum size up, give the tree
// the width of its names where there is room, show every heading of their tables and grids
// whole, and the whole text of their cells, or give it as a tooltip.
#include "trois_editeurs.h"

#include "framework/cls_programme.h"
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

// Every field of the technical page lies whole inside it.
void Champs_Entiers(principale& fenetre) {
  const platform::ui::Frame& page = fenetre.fiche(0);
  const auto entier = [&page](const platform::ui::Control& champ) {
    if (&champ.ParentContainer() != &page || !champ.Visible()) return;
    EXPECT_GE(champ.Left(), 0) << champ.Name() << "(" << champ.Index() << ")";
    EXPECT_LE(champ.Left() + champ.Width(), page.Width()) << champ.Name() << "(" << champ.Index() << ")";
    EXPECT_LE(champ.Top() + champ.Height(), page.Height()) << champ.Name() << "(" << champ.Index() << ")";
  };
  for (const platform::ui::Saisie* champ : fenetre.Saisie1.Elements()) entier(*champ);
  for (const platform::ui::ComboBox* combo : fenetre.fiche_combo.Elements()) entier(*combo);
}

// A person makes the window smaller than it can be: it comes back to its minimum, where the
// record sheet shows every field.
TEST_P(FenetresTailleTest, AtItsMinimumSizeTheSheetShowsEveryField) {
  Vue_Montrer(Programme(), Vue::Techniques, GetParam().famille, "");
  user::DragWindowFrame(*fenetre, 0, 0, 640, 500);
  const CLS_Fenetre& entree = *::Programme().fenetre(1);
  EXPECT_EQ(fenetre->Width(), entree.minilargeur());
  EXPECT_EQ(fenetre->Height(), entree.miniHauteur());
  Champs_Entiers(*fenetre);
  test_support::CheckWindow(*fenetre, "minimum_" + GetParam().nom, kPages);
}

// The tree's splitter, dragged by its handle far to the right, leaves the sheet the room of
// its fields when the window then shrinks.
TEST_P(FenetresTailleTest, ATreeDraggedWideLeavesTheSheetItsFieldsWhenTheWindowShrinks) {
  Vue_Montrer(Programme(), Vue::Techniques, GetParam().famille, "");
  user::DragWindowFrame(*fenetre, 0, 0, 1280, 900);
  platform::ui::TreeView& arbre = fenetre->TreeView1(0);
  const auto bord = static_cast<float>(arbre.Width() - 100);
  user::MoveMouse(arbre, bord, 200);
  user::MoveMouse(arbre, bord + 6000, 200, platform::ui::vbLeftButton);
  ASSERT_GE(arbre.Width(), 8500);
  user::DragWindowFrame(*fenetre, 0, 0, 1000, 700);
  Champs_Entiers(*fenetre);
  EXPECT_GE(arbre.Width(), 3000);
  test_support::CheckWindow(*fenetre, "arbre_large_" + GetParam().nom, kPages);
}

// In a window with room to spare beside the sheet, the tree shows its families' and
// elements' names whole.
TEST_P(FenetresTailleTest, AWideWindowsTreeShowsItsNamesWhole) {
  Vue_Montrer(Programme(), Vue::Techniques, GetParam().famille, "");
  user::DragWindowFrame(*fenetre, 0, 0, 1280, 900);
  platform::ui::TreeView& arbre = fenetre->TreeView1(0);
  for (std::int32_t k = 1; k <= arbre.Nodes().Count(); ++k) {
    const platform::ui::Node& noeud = arbre.Nodes()(k);
    int niveau = 0;
    bool montre = true;
    for (const platform::ui::Node* parent = noeud.Parent(); parent != nullptr; parent = parent->Parent()) {
      montre = montre && parent->Expanded();
      ++niveau;
    }
    if (!montre) continue;
    // A node's text starts after one indentation a level and its icon (pixels).
    const std::int32_t devant = (20 * (niveau + 1) + 24) * 15;
    EXPECT_LE(fenetre->TextWidth(noeud.Text()) + devant, arbre.Width()) << noeud.Text();
  }
  Champs_Entiers(*fenetre);
  test_support::CheckWindow(*fenetre, "arbre_noms_" + GetParam().nom, kPages);
}

TEST_P(FenetresTailleTest, TheTablesHeadingsShowTheirTextWholeAndItsCellsWholeOrAsTooltips) {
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
