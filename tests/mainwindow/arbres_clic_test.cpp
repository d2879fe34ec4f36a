// A click or a key in a family tree makes the node's family and element the pane's current
// ones, stores them in the catalogue parameters and shows them; the catalogue node switches
// between the catalogues of the pane's file.
#include "arbres_fixture.h"

#include "framework/cls_programme.h"
#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "suite_fixture.h"
#include "test_support/tree_outline.h"

#include <filesystem>

namespace {

namespace user = platform::ui::simulated_user;

// The first row's text, overwritten so that a refill of the table shows.
constexpr const char* kMarque = "marque";

// Joins the tags of the selected rows, each closed by a semicolon: 22 and 29 selected give
// "22;29;", and no selection gives an empty string.
std::string Selectionne(const platform::ui::ListView& vue) {
  std::string tags;
  for (std::int32_t k = 1; k <= vue.ListItems().Count(); ++k) {
    if (vue.ListItems()(k).Selected()) tags += vue.ListItems()(k).Tag() + ";";
  }
  return tags;
}

struct Clic_Cas {
  std::string nom;
  std::int16_t mode;        // display mode of pane 0
  std::string avant_famille;  // the family shown before the click
  // With 0 the family node itself is clicked first, so the pane starts without a current element.
  std::int16_t avant_element;
  std::string famille;      // the node clicked: under this family...
  std::int16_t element;     // ...this element, 0 for the family node itself
  bool reaffiche;           // the pane is shown again
  std::string famille_apres;
  // The pane's own notation, with a space before the code and a semicolon after it, as in " 29;";
  // empty when a family is clicked.
  std::string element_apres;
};

class ClicTest : public ArbresTest, public testing::WithParamInterface<Clic_Cas> {};

// Each case clicks twice: once to set the starting state, then on the node under test. Traces left
// between the two clicks, a marked row and a hidden page, reveal whether the second one displayed
// the pane again.
TEST_P(ClicTest, TheClickedNodeBecomesCurrentAndIsShownOnlyWhenItChanges) {
  const Clic_Cas& cas = GetParam();
  Demarrer_Demo();
  Affichage(0, cas.mode);
  if (cas.avant_element > 0) {
    Choisir(Noeud_Element(cas.avant_famille, cas.avant_element));
  } else {
    Choisir(Noeud(cas.avant_famille));
  }
  platform::ui::ListView& table = fenetre->ListView1(0);
  if (table.ListItems().Count() > 0) table.ListItems()(1).Text(kMarque);
  // Hidden by hand so that finding it visible later can only come from the click under test.
  fenetre->Fiche_intro->Visible(false);

  Choisir(cas.element > 0 ? Noeud_Element(cas.famille, cas.element) : Noeud(cas.famille));
  EXPECT_EQ(fenetre->Famille_Courante[0], cas.famille_apres);
  EXPECT_EQ(fenetre->Element_Courant[0], cas.element_apres);
  EXPECT_EQ(Parametre_Famille(), cas.famille_apres);
  // The parameter holds the bare number, 29, while Element_Courant holds " 29;"; for a family it
  // is 0.
  EXPECT_EQ(Parametre_Element(), cas.element);
  if (cas.mode == Affichage_Tableau) {
    // An empty table counts as refilled, since the marker can no longer be in it.
    const bool rempli = table.ListItems().Count() == 0 || table.ListItems()(1).Text() != kMarque;
    EXPECT_EQ(rempli, cas.reaffiche);
    // The selection is checked even when no refill is expected: going from 22 to 29 in the same
    // family must still move it to "29;".
    EXPECT_EQ(Selectionne(table), cas.element > 0 ? std::to_string(cas.element) + ";" : "");
  } else {
    // Only the family page shows without an element; it is hidden before the click.
    const bool intro = fenetre->Fiche_intro->Visible();
    // When an element is clicked the page must stay hidden whether or not the sheet was shown
    // again, so only the family cases can tell the two apart here.
    EXPECT_EQ(intro, cas.reaffiche && cas.element == 0);
  }
}

// The two modes differ on a change of element within one family. From Bretagne's 22 to 29 the
// table already lists both, so it is not refilled, whereas the record sheet shows a single element
// and must be shown again. Going from an element back to its family redisplays in both modes;
// clicking the current node again does so in neither.
INSTANTIATE_TEST_SUITE_P(
    Noeuds, ClicTest,
    testing::Values(
        Clic_Cas{"TableElementDAutreFamille", Affichage_Tableau, "##F0##", 2, "Bretagne", 29, true, "Bretagne", " 29;"},
        Clic_Cas{"TableElementDeLaFamilleAffichee", Affichage_Tableau, "Bretagne", 22, "Bretagne", 29, false, "Bretagne",
                 " 29;"},
        Clic_Cas{"TableFamilleDejaCouranteSansElement", Affichage_Tableau, "Bretagne", 0, "Bretagne", 0, false,
                 "Bretagne", ""},
        Clic_Cas{"TableFamilleCouranteAvecElement", Affichage_Tableau, "Bretagne", 22, "Bretagne", 0, true, "Bretagne", ""},
        Clic_Cas{"FicheAutreElement", Affichage_Fiche, "Bretagne", 22, "Bretagne", 29, true, "Bretagne", " 29;"},
        Clic_Cas{"FicheMemeElement", Affichage_Fiche, "Bretagne", 22, "Bretagne", 22, false, "Bretagne", " 22;"},
        Clic_Cas{"FicheFamilleCouranteAvecElement", Affichage_Fiche, "Bretagne", 22, "Bretagne", 0, true, "Bretagne", ""},
        Clic_Cas{"FicheFamilleDejaCourante", Affichage_Fiche, "Bretagne", 0, "Bretagne", 0, false, "Bretagne", ""}),
    [](const testing::TestParamInfo<Clic_Cas>& cas) { return cas.param.nom; });

TEST_F(ArbresTest, ADetailLineNodeChangesNothing) {
  Demarrer_Demo(Etude() + ";;DEMO;;TRANSFERT");
  Choisir(Noeud_Element("Bretagne", 22));
  // The key is the element's key plus "T1", the form that marks a detail line. The node is added
  // by hand, so the test does not depend on what unfolding 22 would show.
  platform::ui::Node& detail = Arbre().Nodes().Add(&Noeud_Element("Bretagne", 22), platform::ui::tvwChild,
                                                   Noeud_Element("Bretagne", 22).Key() + "T1", "ligne");
  // Disabled by hand so that a click handled like that of an element, enabling the button again,
  // would be seen.
  fenetre->c_transfert(1).Enabled(false);
  Choisir(detail);
  EXPECT_EQ(fenetre->Element_Courant[0], " 22;");
  EXPECT_EQ(Parametre_Element(), 22);
  EXPECT_FALSE(fenetre->c_transfert(1).Enabled());
}

// Button 0 writes into pane 0 and takes its source from pane 1, so it needs a family or element
// selected there. The catalogue node, first in the tree, leaves nothing to transfer.
TEST_F(ArbresTest, TheTransferButtonOutOfPaneOneFollowsItsSelection) {
  Demarrer_Demo(Etude() + ";;DEMO;;TRANSFERT");
  ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  Choisir(Noeud("Bretagne", 1), 1);
  EXPECT_TRUE(fenetre->c_transfert(0).Enabled());
  Choisir(Arbre(1).Nodes()(1), 1);
  EXPECT_FALSE(fenetre->c_transfert(0).Enabled());
  EXPECT_EQ(fenetre->Famille_Courante[1], "");
}

TEST_F(ArbresTest, TheNodeOfTheOpenCatalogueEmptiesTheSelectionWithoutSavingAnything) {
  Demarrer_Demo();
  Choisir(Noeud_Element("Bretagne", 22));
  // The address is kept to show that the same store object stays in place; a store reopened on the
  // same file would have another one.
  const CLS_Bib_ouverture* avant = fenetre->Bib_Ouverte[0].get();
  // Read after the click on 22, so that only the click on the catalogue node is measured.
  const auto date = std::filesystem::last_write_time(platform::files::HostPath(Standard()));
  Choisir(Arbre().Nodes()(1));
  EXPECT_EQ(fenetre->Bib_Ouverte[0].get(), avant);
  EXPECT_EQ(std::filesystem::last_write_time(platform::files::HostPath(Standard())), date);
  EXPECT_EQ(fenetre->Famille_Courante[0], "");
  EXPECT_EQ(fenetre->Element_Courant[0], "");
  EXPECT_EQ(Parametre_Element(), 0);
}

// A second catalogue node, as a tree of several catalogues shows it. The pane's file
// (the tooltip of its frame) holds the sites catalogue of the demo suite.
class CatalogueTest : public ArbresTest {
 protected:
  // Prepares the switch without making it: the file is copied, the pane's frame points to it and
  // the node is added, but the open store is untouched until the returned node is clicked.
  platform::ui::Node& Autre_Catalogue(std::int16_t pane = 0) {
    const std::string fichier = suite_->principal + "AUTRES.CAT";
    std::filesystem::copy_file(Suite_Demo() / "PARAMETR" / "SITES_STD.CAT", platform::files::HostPath(fichier),
                               std::filesystem::copy_options::overwrite_existing);
    fenetre->fond(pane).ToolTipText(fichier);
    platform::ui::Node& noeud = Arbre(pane).Nodes().Add("N0C9", "Sites", 0);
    // The tag carries the code of the catalogue to open; after the click the tests expect the
    // store's code to be SITES.
    noeud.Tag("##CAT SITES##");
    return noeud;
  }
  // The title written in the catalogue file.
  std::string Titre_Enregistre(const std::string& fichier) {
    // A store of its own reads the file, so the result is what was written to disk and not what
    // the pane's store has in memory.
    CLS_Bib_ouverture relu;
    std::string chemin = fichier;
    EXPECT_TRUE(relu.Fichier_base_ouvre(chemin, "", false));
    return platform::vb::CStr(relu.Parametrage_get(15, 0));
  }
};

TEST_F(CatalogueTest, AnotherCatalogueNodeSavesTheOpenOneAndOpensThatCodeKeepingTheTree) {
  Demarrer_Demo();
  Choisir(Noeud_Element("Bretagne", 22));
  // The new title exists only in memory at this point. Finding it in the file later proves that
  // the switch saved the old catalogue before leaving it.
  Magasin().Parametrage_Set(15, platform::vb::Variant("Titre changé"), 0);
  // A mark on the record sheet, which vanishes only if the sheet is built again.
  fenetre->Fiche_Services->Entete_Detail = "marque";
  platform::ui::Node& sites = Autre_Catalogue();
  // Taken once the second node is in the tree, so that its addition does not count as a
  // difference.
  const std::string arbre = test_support::Outline(Arbre());
  // The path must be kept before the click, because Magasin() answers for the other catalogue
  // afterwards.
  const std::string ouvert = Magasin().fichier_stockage();
  Choisir(sites);
  EXPECT_EQ(Titre_Enregistre(ouvert), "Titre changé");
  EXPECT_EQ(Magasin().Code_bibliotheqUE(), "SITES");
  EXPECT_EQ(Magasin().fichier_stockage(), suite_->principal + "AUTRES.CAT");
  EXPECT_NE(fenetre->Fiche_Services->Entete_Detail, "marque");  // the sheet was rebuilt
  EXPECT_EQ(test_support::Outline(Arbre()), arbre);
  EXPECT_EQ(fenetre->Famille_Courante[0], "");
  EXPECT_EQ(fenetre->Element_Courant[0], "");
}

TEST_F(CatalogueTest, ASaveThatFailsKeepsTheOpenStore) {
  Demarrer_Demo();
  const CLS_Bib_ouverture* avant = fenetre->Bib_Ouverte[0].get();
  // The catalogue file cannot be replaced: a folder stands in its place.
  const std::string fichier = platform::files::HostPath(Magasin().fichier_stockage());
  std::filesystem::remove(fichier);
  // A folder bearing the file's name makes the save fail, whereas a missing file could simply be
  // created again.
  std::filesystem::create_directory(fichier);
  Choisir(Autre_Catalogue());
  EXPECT_EQ(fenetre->Bib_Ouverte[0].get(), avant);
  EXPECT_EQ(Magasin().Code_bibliotheqUE(), "DEPARTEMENTS");
  // The 101 codes still being there shows that the store kept its contents, beyond its address and
  // its catalogue code.
  EXPECT_EQ(Codes().size(), 101u);
}

TEST_F(CatalogueTest, AnOpeningThatFailsKeepsTheOpenStore) {
  Demarrer_Demo();
  const CLS_Bib_ouverture* avant = fenetre->Bib_Ouverte[0].get();
  platform::ui::Node& sites = Autre_Catalogue();
  // Replaces the path that Autre_Catalogue() has just set, so this line must come after that call.
  // The save of the open catalogue can succeed here and only the opening fails.
  fenetre->fond(0).ToolTipText(suite_->principal + "ABSENT.CAT");
  // Queued before the click that raises it.
  boxes.ExpectBoxStartingWith("La bibliothèque demandé est inexsistante !", platform::app::Answer::No);
  Choisir(sites);
  EXPECT_EQ(fenetre->Bib_Ouverte[0].get(), avant);
  EXPECT_EQ(Magasin().Code_bibliotheqUE(), "DEPARTEMENTS");
  EXPECT_EQ(Codes().size(), 101u);
}

// The record sheet belongs to pane 0's catalogue. The mark put on it must therefore survive a
// switch in pane 1, although the same switch in pane 0 removes it.
TEST_F(CatalogueTest, ASwitchInPaneOneLeavesPaneZerosRecordSheet) {
  Demarrer_Demo(Etude() + ";;DEMO;;TRANSFERT");
  ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  fenetre->Fiche_Services->Entete_Detail = "marque";
  Choisir(Autre_Catalogue(1), 1);
  EXPECT_EQ(Magasin(1).Code_bibliotheqUE(), "SITES");
  EXPECT_EQ(Magasin(0).Code_bibliotheqUE(), "DEPARTEMENTS");
  EXPECT_EQ(fenetre->Fiche_Services->Entete_Detail, "marque");
}

// Keys of the tree, pressed on the real control.
class ToucheTest : public ArbresTest {
 protected:
  void SetUp() override {
    Demarrer_Demo();
    Affichage(0, Affichage_Tableau);
    Choisir(Noeud_Element("Bretagne", 22));
    // Events left over from the click are handled here, so that a test's key press starts from a
    // settled tree.
    user::ProcessEvents();
  }
};

// 29 follows 22 in Bretagne, so one press moves the selection by one element. The pane's fields
// and the saved parameter must follow, not just the highlighted node.
TEST_F(ToucheTest, DownMovesTheSelectionAndTheReleaseRunsTheClick) {
  user::PressKey(Arbre(), platform::ui::vbKeyDown);
  EXPECT_EQ(platform::vb::Val(Arbre().SelectedItem()->Tag()), 29);
  EXPECT_EQ(fenetre->Element_Courant[0], " 29;");
  EXPECT_EQ(Parametre_Element(), 29);
}

struct Touche_Cas {
  std::string nom;
  std::int16_t touche;
  // Both this and the element are empty when the key reaches the catalogue node.
  std::string famille;  // the pane's family and element after the key
  std::string element;
};

class ToucheFicheTest : public ArbresTest, public testing::WithParamInterface<Touche_Cas> {};

// A key that moves the selection shows the node it reaches, as a click on it does.
TEST_P(ToucheFicheTest, TheRecordSheetFollowsTheSelectionTheKeyMoves) {
  Demarrer_Demo();
  Affichage(0, Affichage_Fiche);
  platform::ui::Node& element = Noeud_Element("Bretagne", 22);
  // The click is made on the real control, so the node has to be unfolded and scrolled into view
  // first.
  element.EnsureVisible();
  user::ClickNode(Arbre(), element);
  ASSERT_EQ(fenetre->Element_Courant[0], " 22;");
  user::PressKey(Arbre(), GetParam().touche);
  EXPECT_EQ(fenetre->Famille_Courante[0], GetParam().famille);
  EXPECT_EQ(fenetre->Element_Courant[0], GetParam().element);
  // The family page shows exactly when no element is current, which covers the catalogue node as
  // well as a family.
  EXPECT_EQ(fenetre->Fiche_intro->Visible(), GetParam().element.empty());
  // The text is checked only for the key that reaches the family; the catalogue case also has no
  // element but expects no family name.
  if (GetParam().famille == "Bretagne" && GetParam().element.empty()) {
    EXPECT_EQ(fenetre->aide_ss(0).Text(), "Bretagne");
  }
}

// From 22, Left climbs to its parent, Home goes to the first node of the tree, and Down goes to
// 29. Right only unfolds 22, so the element current before the key must remain.
INSTANTIATE_TEST_SUITE_P(
    Touches, ToucheFicheTest,
    testing::Values(Touche_Cas{"LeftReachesTheFamily", platform::ui::vbKeyLeft, "Bretagne", ""},
                    Touche_Cas{"HomeReachesTheCatalogue", platform::ui::vbKeyHome, "", ""},
                    Touche_Cas{"DownReachesTheNextElement", platform::ui::vbKeyDown, "Bretagne", " 29;"},
                    Touche_Cas{"RightOpensTheElementWithoutMoving", platform::ui::vbKeyRight, "Bretagne", " 22;"}),
    [](const testing::TestParamInfo<Touche_Cas>& cas) { return cas.param.nom; });

TEST_F(ToucheTest, EnterOnAFamilyInRecordSheetModeBringsTheFirstTabForward) {
  Affichage(0, Affichage_Fiche);
  // The last tab is brought forward first, otherwise a return to the first one could not be
  // noticed.
  fenetre->onglet->Tabs()(fenetre->onglet->Tabs().Count()).Selected(true);
  // Selected in code and not clicked, so the pane still has 22 as its element and Enter has to do
  // the work of the click.
  Noeud("Bretagne").Selected(true);
  std::int16_t entree = platform::ui::vbKeyReturn;
  fenetre->TreeView1_KeyDown(0, entree, 0);
  EXPECT_EQ(fenetre->Element_Courant[0], "");
  EXPECT_EQ(fenetre->onglet->SelectedItem()->Index(), 1);
}

TEST_F(ArbresTest, TheSplitterNeverMakesTheTreeNarrowerThanItsMinimum) {
  Demarrer_Demo();
  Affichage(0, Affichage_Tableau);
  platform::ui::TreeView& arbre = Arbre();
  // The tag holds the tree's width as text, and Form_Resize() applies it: "4000" gives the 4000
  // checked below.
  arbre.Tag("4000");
  fenetre->Form_Resize();
  ASSERT_EQ(arbre.Width(), 4000);
  // The width is read at each call, so the position stays relative to the right edge as the tree
  // is resized.
  const auto pres_du_bord = [&arbre](float retrait) { return static_cast<float>(arbre.Width()) - retrait; };
  // Moving without a button near the edge, at 3900 of 4000, only changes the pointer; the drag
  // needs the left button.
  fenetre->TreeView1_MouseMove(0, 0, 0, pres_du_bord(100), 50);
  EXPECT_EQ(arbre.MousePointer(), platform::ui::vbCustom);
  // A drag to the right, from 3900 to 4200. The new width must be stored in parameter 6 at once.
  fenetre->TreeView1_MouseMove(0, platform::ui::vbLeftButton, 0, pres_du_bord(100) + 300, 50);
  EXPECT_EQ(Programme().Parametre_Get(6), std::to_string(arbre.Width()));
  // Far from the edge, the pointer must return to its default shape.
  fenetre->TreeView1_MouseMove(0, 0, 0, 10, 50);
  EXPECT_EQ(arbre.MousePointer(), platform::ui::vbDefault);
  // Each drag stays inside the edge zone and narrows the tree by 980 twips.
  for (int k = 0; k < 10; ++k) {
    // Each round first moves without a button to 10 twips from the edge, then drags from there.
    // Ten drags of 980 ask for 9800 twips, more than the tree's width, so the minimum is reached
    // well before the loop ends. At 1000 the drag still aims at 10, inside the tree.
    fenetre->TreeView1_MouseMove(0, 0, 0, pres_du_bord(10), 50);
    fenetre->TreeView1_MouseMove(0, platform::ui::vbLeftButton, 0, pres_du_bord(990), 50);
  }
  // The control, its tag and the stored parameter must all hold the limited width; a tag left at a
  // smaller value would bring that width back at the next resize.
  EXPECT_EQ(arbre.Width(), 1000);
  EXPECT_EQ(arbre.Tag(), "1000");
  EXPECT_EQ(Programme().Parametre_Get(6), "1000");
}

TEST_F(ArbresTest, AnExpansionOfTheSelectedFamilyRunsTheClick) {
  Demarrer_Demo();
  Affichage(0, Affichage_Tableau);
  platform::ui::Node& bretagne = Arbre().Nodes()(Noeud("Bretagne").Key());
  bretagne.Expanded(false);
  // Folded and selected in code, so the family is the selected node before the user action. The
  // unfolding alone must then make it current, store it and fill the table.
  bretagne.Selected(true);
  user::ExpandNode(Arbre(), bretagne);
  EXPECT_EQ(fenetre->Famille_Courante[0], "Bretagne");
  EXPECT_EQ(Parametre_Famille(), "Bretagne");
  // Bretagne's four elements are 22, 29, 35 and 56.
  EXPECT_EQ(fenetre->ListView1(0).ListItems().Count(), 4);
}

}  // namespace
