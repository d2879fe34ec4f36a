// What the table shows after the person's commands: where it opens, the order of a sorted
// family, a deleted element and an undone or redone change, on the shown window.
#include "tableau_fixture.h"

#include "platform/ui/keys.h"
#include "platform/ui/model_watch.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::app::Answer;
namespace utilisateur = platform::ui::simulated_user;

class TableauAffichageTest : public TableauDemoTest {
 protected:
  void SetUp() override {
    Ouvrir();
    // The watch can only be made after Ouvrir, since Vue() takes the table from the window started
    // there. Held as a member, it lasts for the whole test.
    surveillance = std::make_unique<platform::ui::ModelWatch>(Vue());
  }
  // Compares whole tags, so it suits families such as "##F0##" or "Bretagne". A reference must be
  // returned even when nothing matches: the failure is recorded and the first node stands in.
  platform::ui::Node& Noeud(const std::string& tag) {
    platform::ui::NodeCollection& noeuds = fenetre->TreeView1(0).Nodes();
    for (std::int32_t k = 1; k <= noeuds.Count(); ++k) {
      if (noeuds(k).Tag() == tag) return noeuds(k);
    }
    ADD_FAILURE() << "no node tagged " << tag;
    return noeuds(1);
  }
  // The family's node chosen in the tree, as a click on it does.
  void Montrer(const std::string& famille) {
    // The selection has to be set first, as the handler is called directly and no real click moves
    // it. The assertion checks that pane 0 took the family before a test reads its rows.
    Noeud(famille).Selected(true);
    fenetre->TreeView1_Click(0);
    ASSERT_EQ(fenetre->Famille_Courante[0], famille);
  }
  // Rows are keyed by the code and a semicolon, as in "29;", while their Tag holds the code alone.
  platform::ui::ListItem& Ligne(const std::string& code) { return Vue().ListItems()(code + ";"); }
  void Bouton(const std::string& cle) {
    utilisateur::ClickButton(fenetre->Toolbar_reseau(0), fenetre->Toolbar_reseau(0).Buttons()(cle));
  }

  std::unique_ptr<platform::ui::ModelWatch> surveillance;
};

TEST_F(TableauAffichageTest, TheTableOpensAtItsTopWithItsFirstRowCurrent) {
  Montrer("##F0##");
  ASSERT_GT(Vue().ListItems().Count(), 30);
  EXPECT_EQ(utilisateur::TopItem(Vue()), &Vue().ListItems()(1));
  EXPECT_EQ(utilisateur::CurrentItem(Vue()), &Vue().ListItems()(1));
  // Being current and being selected are separate states: the first row is current here although
  // no row is selected.
  EXPECT_EQ(Vue().SelectedItem(), nullptr);
}

TEST_F(TableauAffichageTest, TheCurrentElementIsTheCurrentRowWhenTheTableIsShown) {
  // Leaves the table first, so that the element is chosen in the tree while the table is not
  // shown.
  Bouton("fiche");
  platform::ui::Node& liste = Noeud("##F0##");
  for (platform::ui::Node* n = liste.Child(); n != nullptr; n = n->Next()) {
    if (platform::vb::Val(n->Tag()) != 75) continue;
    n->Selected(true);
    fenetre->TreeView1_Click(0);
  }
  // The current element is held as a space, the code and a semicolon, unlike the row key "75;".
  ASSERT_EQ(fenetre->Element_Courant[0], " 75;");
  Bouton("tableau");
  EXPECT_EQ(utilisateur::CurrentItem(Vue()), &Ligne("75"));
  EXPECT_EQ(Vue().SelectedItem(), &Ligne("75"));
}

TEST_F(TableauAffichageTest, ASortShowsTheTableFromItsTop) {
  Montrer("##F0##");
  // The End key scrolls the table away from its first row; without that, the last check would pass
  // even if the sort left the scroll position alone.
  utilisateur::PressKey(Vue(), platform::ui::vbKeyEnd);
  ASSERT_NE(utilisateur::TopItem(Vue()), &Vue().ListItems()(1));
  utilisateur::ClickColumnHeader(Vue(), Colonne("Nom"));
  utilisateur::ClickColumnHeader(Vue(), Colonne("Nom"));
  // The second click on the same header reverses the order, and the negative sign marks the
  // descending sort.
  ASSERT_EQ(fenetre->Colonne_Tri[0], -3);
  EXPECT_EQ(utilisateur::TopItem(Vue()), &Vue().ListItems()(1));
}

// One sort case: the headers clicked in turn, and the codes expected from top to bottom
// afterwards.
struct Tri_Famille {
  std::string nom;
  std::vector<std::string> entetes;
  std::vector<std::string> codes;
};

class TriFamilleTest : public TableauAffichageTest, public testing::WithParamInterface<Tri_Famille> {};

// A user family shows its elements in the order of its list until a header is clicked.
TEST_F(TableauAffichageTest, AUserFamilyListsItsElementsInItsOwnOrderUntilASort) {
  // Stores the family's list out of numerical order, so that its own order and the sorted one
  // cannot be confused.
  ASSERT_TRUE(Magasin().Chemise_Modifie("Bretagne", "EXISTANT", 0, "EXISTANT", "56;22;35;29;", nullptr, nullptr));
  Montrer("Bretagne");
  EXPECT_EQ(Codes(), (std::vector<std::string>{"56", "22", "35", "29"}));
  utilisateur::ClickColumnHeader(Vue(), Colonne("Numéro"));
  EXPECT_EQ(Codes(), (std::vector<std::string>{"22", "29", "35", "56"}));
}

TEST_P(TriFamilleTest, AHeaderClickSortsTheRowsOfAUserFamily) {
  Montrer("Bretagne");
  for (const std::string& entete : GetParam().entetes) utilisateur::ClickColumnHeader(Vue(), Colonne(entete));
  EXPECT_EQ(Codes(), GetParam().codes);
}

// Two clicks on a header give a descending sort, and a click on another header starts again in
// ascending order, hence the two clicks on "Numéro" after the one on "Nom". The capitals in
// ascending order are Quimper, Rennes, Saint-Brieuc and Vannes, which gives 29, 35, 22, 56.
INSTANTIATE_TEST_SUITE_P(
    Bretagne, TriFamilleTest,
    testing::Values(Tri_Famille{"NameDescending", {"Nom", "Nom"}, {"56", "35", "29", "22"}},
                    Tri_Famille{"NumberDescendingAfterTheName", {"Nom", "Numéro", "Numéro"}, {"56", "35", "29", "22"}},
                    Tri_Famille{"CapitalAscending", {"Préfecture"}, {"29", "35", "22", "56"}}),
    [](const testing::TestParamInfo<Tri_Famille>& cas) { return cas.param.nom; });

TEST_F(TableauAffichageTest, ADeletedElementLeavesTheTableAndComesBackWithUndo) {
  Montrer("Bretagne");
  // The click makes 29 the current element, which is the one the delete button then asks about.
  utilisateur::ClickListItem(Vue(), Ligne("29"));
  ASSERT_EQ(fenetre->Element_Courant[0], " 29;");
  boxes.ExpectBoxStartingWith("Voulez-vous supprimer l'élément '29 \\ Finistère'", Answer::Yes);
  Bouton("suppression");
  EXPECT_EQ(Codes(), (std::vector<std::string>{"22", "35", "56"}));
  utilisateur::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("annule"));
  EXPECT_EQ(Codes(), (std::vector<std::string>{"22", "29", "35", "56"}));
  utilisateur::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("retablie"));
  EXPECT_EQ(Codes(), (std::vector<std::string>{"22", "35", "56"}));
}

TEST_F(TableauAffichageTest, UndoAndRedoOfAnEditShowTheValueTheyRestore) {
  Montrer("Bretagne");
  const std::int16_t nom = Colonne("Nom");
  // SubItems leaves out the first column, so column c is sub-item c - 1. The row is looked up
  // again at each call, so no reference is kept across an undo or a redo.
  const auto cellule = [&] { return Ligne("29").SubItems(static_cast<std::int16_t>(nom - 1)); };
  Editer(Ligne("29").Index(), "Nom");
  ASSERT_TRUE(fenetre->Saisie_texte.Visible());
  // The editor opens with the present name, which is emptied so that the typed text replaces it.
  fenetre->Saisie_texte.Text("");
  utilisateur::Type(fenetre->Saisie_texte, "Penn-ar-Bed");
  // Escape closes the entry with the typed text kept: the catalogue holds it at the next line,
  // giving undo a change to take back.
  utilisateur::PressKey(fenetre->Saisie_texte, platform::ui::vbKeyEscape);
  ASSERT_EQ(Valeur("29", 3), "Penn-ar-Bed");
  utilisateur::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("annule"));
  EXPECT_EQ(cellule(), "Finistère");
  utilisateur::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("retablie"));
  EXPECT_EQ(cellule(), "Penn-ar-Bed");
}

}  // namespace
