// The table of a pane: sorting by a column, the row clicks, and the column menu with its
// entries as the pointer and the state make them.
#include "tableau_fixture.h"

#include "platform/ui/simulated_user.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform::app::Answer;
namespace utilisateur = platform::ui::simulated_user;

struct Tri_Cas {
  std::string nom;
  std::vector<std::string> colonnes;  // the headers clicked, in turn
  // A positive value names a column sorted ascending and its negative the same column descending:
  // "Nom" gives 3, then -3 on a second click, while "Numéro" gives 2.
  std::vector<std::int16_t> tris;     // Colonne_Tri after each click
};

class TriTest : public TableauDemoTest, public testing::WithParamInterface<Tri_Cas> {};

TEST_P(TriTest, AHeaderClickSortsTheTableFileAndASecondOneReversesIt) {
  Ouvrir();
  std::vector<std::int16_t> tris;
  std::vector<std::vector<std::string>> ordres;
  for (const std::string& legende : GetParam().colonnes) {
    utilisateur::ClickColumnHeader(Vue(), Colonne(legende));
    tris.push_back(fenetre->Colonne_Tri[0]);
    // The codes are read after each click, so ordres[k] is the row order that belongs to tris[k].
    ordres.push_back(Codes());
  }
  EXPECT_EQ(tris, GetParam().tris);
  // The file itself is reordered: the table lists it again in the new order.
  for (std::size_t k = 1; k < tris.size(); ++k) {
    // Only a click that negates the value before it is a reversal. For 3, -3, 2 the second click
    // is compared with the first and the third is skipped, since a sort by another column has no
    // fixed relation to the order before it.
    if (tris[k] != -tris[k - 1]) continue;
    std::vector<std::string> inverse = ordres[k - 1];
    // The mirror must be exact, so rows with equal values have to change places as well.
    std::reverse(inverse.begin(), inverse.end());
    EXPECT_EQ(ordres[k], inverse) << "click " << k + 1;
  }
  EXPECT_FALSE(fenetre->fond_saisie.Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Entetes, TriTest,
    testing::Values(Tri_Cas{"ThreeClicksOnOneColumn", {"Nom", "Nom", "Nom"}, {3, -3, 3}},
                    Tri_Cas{"AnotherColumnSortsAscending", {"Nom", "Nom", "Numéro"}, {3, -3, 2}}),
    [](const testing::TestParamInfo<Tri_Cas>& cas) { return cas.param.nom; });

TEST_F(TableauDemoTest, TheFirstClickMakesTheRowCurrentAndSelectsItsNode) {
  Ouvrir();
  utilisateur::ClickListItem(Vue(), Vue().ListItems()(2));
  // The row's tag is its element code. The same code appears as " code;" in Element_Courant and at
  // the end of the node key, after "N0C1F0D".
  const std::string code = Vue().ListItems()(2).Tag();
  EXPECT_EQ(fenetre->Element_Courant[0], " " + code + ";");
  EXPECT_EQ(Etat(), "Un simple clic sur une donnée de la ligne sélectionnée permet de modifier la donnée concernée.");
  // The assertion ends the test before the next line would read the key through a null node.
  ASSERT_NE(fenetre->TreeView1(0).SelectedItem(), nullptr);
  EXPECT_EQ(fenetre->TreeView1(0).SelectedItem()->Key(), "N0C1F0D" + code);
  EXPECT_FALSE(fenetre->fond_saisie.Visible());
}

// A second click on the current row opens the editor. Here the row is made current first, so a
// header click taken for that second click would show fond_saisie.
TEST_F(TableauDemoTest, AHeaderClickOnTheCurrentRowSortsWithoutOpeningTheEditor) {
  Ouvrir();
  Cliquer_Ligne(1, 1);
  utilisateur::ClickColumnHeader(Vue(), Colonne("Nom"));
  EXPECT_EQ(fenetre->Colonne_Tri[0], 3);
  EXPECT_FALSE(fenetre->fond_saisie.Visible());
}

TEST_F(TableauDemoTest, TheSecondClickOpensTheEditorOnTheCellsColumn) {
  Ouvrir();
  Editer(1, "Nom");
  EXPECT_TRUE(fenetre->fond_saisie.Visible());
  EXPECT_EQ(fenetre->saisie_titre.Text(), "Nom");
  // SubItems leaves out the first column, so the header numbered n matches SubItems(n - 1).
  EXPECT_EQ(fenetre->Saisie_texte.Text(), Vue().ListItems()(1).SubItems(Colonne("Nom") - 1));
}

TEST_F(TableauDemoTest, ASecondClickRightOfTheLastColumnOnlyShowsTheHint) {
  Ouvrir();
  Cliquer_Ligne(1, 1);
  // The handler is called directly below, so no real click selects the row and the test has to do
  // it.
  Vue().ListItems()(1).Selected(true);
  // Adding 20000 to the middle of the last column puts x far beyond its right edge, where no
  // column lies, while y stays at a row's height.
  fenetre->ListView1_MouseUp(0, platform::ui::vbLeftButton, 0, Milieu(Vue().ColumnHeaders().Count()) + 20000, 300);
  EXPECT_EQ(Etat(), "Un clic sur une colonne permet de modifier la donnée concernée.");
  EXPECT_FALSE(fenetre->fond_saisie.Visible());
}

TEST_F(PrincipaleTest, ARowClickInPaneOneMakesItCurrentThereAndNeverOpensTheEditor) {
  Demarrer(Etude() + ";;DEMO;;TRANSFERT");
  // The family is set directly, without a click in the tree, and the change to the table display
  // below then lists its two elements.
  fenetre->Famille_Courante[1] = "##1##";
  std::int16_t pane = 1;
  fenetre->Mode_Affichage_Change(pane, Affichage_Tableau);
  platform::ui::ListView& vue = fenetre->ListView1(1);
  ASSERT_EQ(vue.ListItems().Count(), 2);
  // Two identical clicks are needed: in pane 0 the second one on the current row would open the
  // editor, so a single click would prove nothing here.
  for (int clic = 0; clic < 2; ++clic) {
    vue.ListItems()(2).Selected(true);
    fenetre->ListView1_MouseUp(1, platform::ui::vbLeftButton, 0, 100, 300);
  }
  EXPECT_EQ(fenetre->Element_Courant[1], " 12;");
  ASSERT_NE(fenetre->TreeView1(1).SelectedItem(), nullptr);
  EXPECT_EQ(fenetre->TreeView1(1).SelectedItem()->Key(), "N0C1F1D12");
  // In place of the editor, the third panel of the status bar tells the user where the data can be
  // changed.
  EXPECT_EQ(fenetre->StatusBar1.Panels()(3).Text(),
            "Cliquez sur la commande 'Saisie' de la partie Bibliothéque Standard pour modifier ces donnée.");
  EXPECT_FALSE(fenetre->fond_saisie.Visible());
}

// The column menu, opened by a right click over a column or beyond the last one.
struct Menu_Cas {
  std::string nom;
  std::string colonne;  // "" right of the last column
  std::int16_t tri;     // Colonne_Tri before the click
  bool element;         // a current element in pane 0; without one the table shows no family,
                        // so that no row lies under the pointer
  std::vector<std::pair<std::string, bool>> entrees;  // caption and enabled, separators left out
};

class MenuTableauTest : public TableauDemoTest, public testing::WithParamInterface<Menu_Cas> {};

TEST_P(MenuTableauTest, TheEntriesNameTheColumnUnderThePointer) {
  Ouvrir();
  const Menu_Cas& cas = GetParam();
  // The sort state is set without sorting the rows, because the captions depend on this value and
  // not on the order shown.
  fenetre->Colonne_Tri[0] = cas.tri;
  fenetre->Element_Courant[0] = cas.element ? " 2;" : "";
  if (!cas.element) {
    // Clearing the family and drawing the table again removes its rows. Clearing Element_Courant
    // alone would leave a row under the pointer at y = 300.
    fenetre->Famille_Courante[0].clear();
    std::int16_t pane = 0;
    fenetre->Affiche_donnee(pane);
    ASSERT_EQ(Vue().ListItems().Count(), 0);
  }
  const float x = cas.colonne.empty() ? Milieu(Vue().ColumnHeaders().Count()) + 20000 : Milieu(Colonne(cas.colonne));
  // The choice has to be registered before the right click, because the menu opens and is answered
  // inside ListView1_MouseDown.
  boxes.ExpectMenuChoice("");
  fenetre->ListView1_MouseDown(0, platform::ui::vbRightButton, 0, x, 300);
  // Exactly one menu must have opened, which also makes the access to Menus()[0] below valid.
  ASSERT_EQ(boxes.Menus().size(), 1U);
  // The remaining entries are compared in their order, so an entry that is moved, added or missing
  // fails the case as well as a wrong caption or state.
  std::vector<std::pair<std::string, bool>> entrees;
  for (const platform::app::MenuEntry& entree : boxes.Menus()[0]) {
    if (!entree.separator) entrees.emplace_back(entree.caption, entree.enabled);
  }
  EXPECT_EQ(entrees, cas.entrees);
  // Both tags hold a zero after a leading space, the form in which VB's Str writes a number that
  // is not negative. The space is part of the comparison.
  EXPECT_EQ(fenetre->Menu_Tableau_Rien1.Tag(), " 0");
  EXPECT_EQ(fenetre->Menu_rien0.Tag(), " 0");
}

// With Colonne_Tri at 3 the sort entry for "Nom" offers the reverse order; at -3 it offers the
// plain one, as does "Numéro" at 0. The first entry names the column only when there is a current
// element and a column under the pointer. Beyond the last column the first three entries are
// disabled, and the last two stay enabled since they concern the whole table.
INSTANTIATE_TEST_SUITE_P(
    Entrees, MenuTableauTest,
    testing::Values(
        Menu_Cas{"SortedAscendingByTheColumn", "Nom", 3, true,
                 {{"Modifier la propriété Nom de l'élément", true},
                  {"Trier dans l'ordre inverse les éléments par Nom", true},
                  {"Cache la colonne Nom", true},
                  {"Rendre visible toutes les colonnes", true},
                  {"Enregistre la largeur des colonnes...", true}}},
        Menu_Cas{"SortedDescendingByTheColumn", "Nom", -3, true,
                 {{"Modifier la propriété Nom de l'élément", true},
                  {"Trier les éléments par Nom", true},
                  {"Cache la colonne Nom", true},
                  {"Rendre visible toutes les colonnes", true},
                  {"Enregistre la largeur des colonnes...", true}}},
        Menu_Cas{"WithoutCurrentElement", "Numéro", 0, false,
                 {{"Modifier la propriété de l'élément", false},
                  {"Trier les éléments par Numéro", true},
                  {"Cache la colonne Numéro", true},
                  {"Rendre visible toutes les colonnes", true},
                  {"Enregistre la largeur des colonnes...", true}}},
        Menu_Cas{"RightOfTheLastColumn", "", 3, true,
                 {{"Modifier la propriété de l'élément", false},
                  {"Trier les éléments...", false},
                  {"Cache la colonne...", false},
                  {"Rendre visible toutes les colonnes", true},
                  {"Enregistre la largeur des colonnes...", true}}}),
    [](const testing::TestParamInfo<Menu_Cas>& cas) { return cas.param.nom; });

TEST_F(TableauDemoTest, TheSortEntryOfTheMenuSortsByTheColumnUnderThePointer) {
  Ouvrir();
  // This plain caption is the one shown when the table is not yet sorted ascending by "Nom", so
  // the 3 below results from the entry and was not there before.
  boxes.ExpectMenuChoice("Trier les éléments par Nom");
  fenetre->ListView1_MouseDown(0, platform::ui::vbRightButton, 0, Milieu(Colonne("Nom")), 300);
  EXPECT_EQ(fenetre->Colonne_Tri[0], 3);
}

// Hidden with the menu, then shown again by the width the definition stores.
struct Montre_Cas {
  std::string nom;
  // A negative value is the remembered width of a hidden column, and 0 means that no width is
  // known.
  std::int32_t stockee;  // the stored display width of "Nom"
  std::int32_t montree;  // its width once shown again, unless its heading needs more
};

class MontreTest : public TableauDemoTest, public testing::WithParamInterface<Montre_Cas> {};

TEST_P(MontreTest, ShowingEveryColumnBringsBackAHiddenOne) {
  Ouvrir();
  const std::int16_t nom = Colonne("Nom");
  // The definition numbers its properties one higher than the table numbers its headers, hence nom
  // + 1.
  Magasin().Propriete_affichage_largeur(static_cast<std::int16_t>(nom + 1), GetParam().stockee);
  // No column is shown narrower than its heading.
  Vue().ColumnHeaders()(nom).Width(15);
  // Width(15) asks for less than the heading needs, so the value read back is the smallest width
  // the column can have. It serves as the lower bound in the last check.
  const std::int32_t entete = Vue().ColumnHeaders()(nom).Width();
  boxes.ExpectMenuChoice("Cache la colonne Nom").ExpectMenuChoice("Rendre visible toutes les colonnes");
  // The position is taken while the column still has a width. The second click can reuse it,
  // because showing all columns does not depend on the column under the pointer.
  const float x = Milieu(nom);
  fenetre->ListView1_MouseDown(0, platform::ui::vbRightButton, 0, x, 300);
  EXPECT_EQ(Vue().ColumnHeaders()(nom).Width(), 0);
  fenetre->ListView1_MouseDown(0, platform::ui::vbRightButton, 0, x, 300);
  EXPECT_EQ(Vue().ColumnHeaders()(nom).Width(), std::max(GetParam().montree, entete));
}

// 2400 is used as stored, -900 loses its sign and gives 900, -100 gives 100 and is raised to 200,
// and 0 falls back to 500. A heading that needs more than these replaces them in the test.
INSTANTIATE_TEST_SUITE_P(Largeurs, MontreTest,
                         testing::Values(Montre_Cas{"StoredWidth", 2400, 2400}, Montre_Cas{"RememberedWidth", -900, 900},
                                         Montre_Cas{"RememberedWidthAtLeast200", -100, 200},
                                         Montre_Cas{"NoWidthKnown", 0, 500}),
                         [](const testing::TestParamInfo<Montre_Cas>& cas) { return cas.param.nom; });

TEST_F(TableauDemoTest, StoringTheWidthsKeepsAHiddenColumnsWidthAsNegative) {
  Ouvrir();
  const std::int16_t nom = Colonne("Nom");
  const auto p = static_cast<std::int16_t>(nom + 1);
  const std::int32_t avant = Magasin().Propriete_affichage_largeur(p);
  // A stored width of 0 or below would make the check for -avant meaningless, so the test requires
  // a visible column to begin with.
  ASSERT_GT(avant, 0);
  // The first right click takes the hiding entry and the second the storing entry, which then asks
  // its question and gets the answer Yes.
  boxes.ExpectMenuChoice("Cache la colonne Nom")
      .ExpectMenuChoice("Enregistre la largeur des colonnes...")
      .ExpectBoxStartingWith("La largeur des colonnes de l'affichage est prise en compte pour l'impression.\r",
                             Answer::Yes);
  fenetre->ListView1_MouseDown(0, platform::ui::vbRightButton, 0, Milieu(nom), 300);
  fenetre->ListView1_MouseDown(0, platform::ui::vbRightButton, 0, Milieu(nom), 300);
  // The hidden column has width 0 in the table, yet its former width is stored with a minus sign.
  // Showing the columns again can therefore restore it, as -900 becomes 900 in MontreTest.
  EXPECT_EQ(Magasin().Propriete_affichage_largeur(p), -avant);
  EXPECT_EQ(Etat(), "La configuration des colonnes a été mémorisée pour l'impression.");
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().buttons, platform::app::Buttons::YesNo);
  EXPECT_EQ(boxes.Shown().back().icon, platform::app::Icon::Information);
}

TEST_F(TableauDemoTest, DecliningToStoreTheWidthsChangesNoDefinition) {
  Ouvrir();
  const std::int16_t nom = Colonne("Nom");
  const std::int32_t avant = Magasin().Propriete_affichage_largeur(static_cast<std::int16_t>(nom + 1));
  boxes.ExpectMenuChoice("Cache la colonne Nom")
      .ExpectMenuChoice("Enregistre la largeur des colonnes...")
      .ExpectBoxStartingWith("La largeur des colonnes", Answer::No);
  fenetre->ListView1_MouseDown(0, platform::ui::vbRightButton, 0, Milieu(nom), 300);
  fenetre->ListView1_MouseDown(0, platform::ui::vbRightButton, 0, Milieu(nom), 300);
  // The column is hidden on screen at this point, but after the answer No the definition still
  // holds the old width with its old sign.
  EXPECT_EQ(Magasin().Propriete_affichage_largeur(static_cast<std::int16_t>(nom + 1)), avant);
  EXPECT_EQ(Etat(), "La configuration des colonnes n'a pas été enregistrée...");
}

}  // namespace
