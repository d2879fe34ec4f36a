// The element and family commands of the element toolbar, reached from the toolbar, the
// tree's context menu, the keys and the record sheet's family page; each one is undone by
// the main toolbar's undo.
#include "arbres_fixture.h"

#include "framework/cls_programme.h"
#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"

#include <algorithm>
#include <functional>

namespace {

namespace user = platform::ui::simulated_user;
using platform::app::Answer;

// The ways to reach a command: toolbar button, tree menu, Delete key and button of the family
// page. Commander turns each one into the matching action on pane 0.
enum class Entree { Barre, Menu, Touche, Page_Famille };

struct Entree_Cas {
  std::string nom;
  Entree entree;
};

// Shared by the suites whose parameter is an Entree_Cas; `nom` must hold only letters, digits and
// underscores to be a valid test name.
std::string Nom_Entree(const testing::TestParamInfo<Entree_Cas>& cas) { return cas.param.nom; }

class CommandeTest : public ArbresTest {
 protected:
  // Runs the command of pane 0 from that entry point: the toolbar button of the key, the
  // menu item of the caption, the Delete key of the tree, or the family page's button.
  // `questions` scripts the boxes the command asks, after the menu choice.
  void Commander(Entree entree, const std::string& cle, const std::string& menu, std::int16_t bouton_page = 0,
                 const std::function<void()>& questions = [] {}) {
    // Answers are scripted in the order they are needed, and the menu opens before the command can
    // ask its question. All of them must be in place before the switch, because the command runs
    // to its end inside the call.
    if (entree == Entree::Menu) boxes.ExpectMenuChoice(menu);
    questions();
    switch (entree) {
      case Entree::Barre:
        Bouton(0, cle);
        break;
      case Entree::Menu:
        fenetre->TreeView1_MouseDown(0, platform::ui::vbRightButton, 0, 100, 100);
        break;
      case Entree::Touche:
        // The key goes to the tree as a real key press would, so the events left by the selection
        // are run first.
        user::ProcessEvents();
        user::PressKey(Arbre(), platform::ui::vbKeyDelete);
        break;
      case Entree::Page_Famille:
        // Here `cle` and `menu` play no part: the index picks the page's button, 0 to add an
        // element and 1 to create a family.
        fenetre->c_aide(bouton_page).OnClick();
        break;
    }
  }
  bool Contient(std::int16_t code) {
    // Searches the whole catalogue of pane 0, so an element taken out of one family but kept in
    // the file still counts.
    const std::vector<std::int16_t> codes = Codes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  }
  // The undo button is enabled once a command has left something to undo, which makes it the sign
  // of a snapshot.
  bool Annulable() { return fenetre->Toolbar_principale.Buttons()("annule").Enabled(); }
};

class AjoutTest : public CommandeTest, public testing::WithParamInterface<Entree_Cas> {};

// Follows the new element through the current element, the family's list, the catalogue and the
// tree's selection, then takes it back and restores it.
TEST_P(AjoutTest, ANewElementGoesAtTheHeadOfTheUserFamilyAndTheUndoTakesItBack) {
  Demarrer_Demo();
  Affichage(0, Affichage_Fiche);
  Choisir(Noeud("Bretagne"));
  Commander(GetParam().entree, "ajout", "Ajouter un élément");
  // The code is chosen by the program, so the test reads it from the current element. Val drops
  // the leading blank, and a result of 0 would mean that no element is current.
  const auto code = static_cast<std::int16_t>(platform::vb::Val(fenetre->Element_Courant[0]));
  ASSERT_GT(code, 0);
  EXPECT_EQ(fenetre->Element_Courant[0], " " + std::to_string(code));  // no final ";"
  // The new code goes in front with its leading blank: were it 102, the list would be "
  // 102;22;29;35;56;".
  EXPECT_EQ(Famille_Stockee("Bretagne"), " " + std::to_string(code) + ";" + kBretagne);
  EXPECT_TRUE(Contient(code));
  ASSERT_NE(Arbre().SelectedItem(), nullptr);
  EXPECT_EQ(platform::vb::Val(Arbre().SelectedItem()->Tag()), code);
  EXPECT_TRUE(fenetre->Toolbar_reseau(0).Buttons()("ajout").Enabled());
  EXPECT_EQ(fenetre->Toolbar_principale.Buttons()("annule").ToolTipText(), "Annule la dernière action : Ajout d'un élément");

  Cliquer("annule");
  EXPECT_FALSE(Contient(code));
  EXPECT_EQ(Famille_Stockee("Bretagne"), kBretagne);
  // The redo has to bring back the same element under the same code, at the same place in the
  // family, and not create another one.
  Cliquer("retablie");
  EXPECT_TRUE(Contient(code));
  EXPECT_EQ(Famille_Stockee("Bretagne"), " " + std::to_string(code) + ";" + kBretagne);
}

INSTANTIATE_TEST_SUITE_P(Entrees, AjoutTest,
                         testing::Values(Entree_Cas{"Barre", Entree::Barre}, Entree_Cas{"Menu", Entree::Menu},
                                         Entree_Cas{"PageFamille", Entree::Page_Famille}),
                         Nom_Entree);

// A place where the addition is refused, with the way the command reaches it.
struct Refus_Cas {
  std::string nom;
  Entree entree;
  bool catalogue;  // the catalogue node is clicked, else the automatic family "H1"
};

class AjoutRefusTest : public CommandeTest, public testing::WithParamInterface<Refus_Cas> {};

// With automatic families an element cannot go into the complete list, which is where the
// catalogue node and the context menu on an automatic family send it.
TEST_P(AjoutRefusTest, WithoutAFamilyToHoldItNoElementIsAdded) {
  Demarrer_Demo();
  Noeud("##F0##").Expanded(true);
  // Node 1 is the catalogue itself, above the families.
  Choisir(GetParam().catalogue ? Arbre().Nodes()(1) : Noeud("##F0##"));
  // The question has a single way out, so no answer is given; the addition must stop after the
  // message.
  Commander(GetParam().entree, "ajout", "Ajouter un élément", 0, [this] {
    boxes.ExpectBox("Pour créer un nouveau élément, il est nécessaire de sélectionner une famille...");
  });
  // The demo catalogue holds 101 elements, and the refusal must leave that number as it was.
  EXPECT_EQ(Codes().size(), 101u);
  // back() on an empty list is undefined, so the test stops here when no box was shown.
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().title, "Gestion des Départements : Ajout d'un élément");
  EXPECT_TRUE(fenetre->Toolbar_reseau(0).Buttons()("ajout").Enabled());
}

INSTANTIATE_TEST_SUITE_P(Familles, AjoutRefusTest,
                         testing::Values(Refus_Cas{"CatalogueParLaBarre", Entree::Barre, true},
                                         Refus_Cas{"FamilleAutomatiqueParLeMenu", Entree::Menu, false}),
                         [](const testing::TestParamInfo<Refus_Cas>& cas) { return cas.param.nom; });

// The toolbar button differs from the context menu, which is refused on the same automatic family:
// here the element is created and the family stays the current one.
TEST_F(CommandeTest, TheToolbarAddsToAnAutomaticFamily) {
  Demarrer_Demo();
  Choisir(Noeud("##F0##"));
  Bouton(0, "ajout");
  const auto code = static_cast<std::int16_t>(platform::vb::Val(fenetre->Element_Courant[0]));
  EXPECT_TRUE(Contient(code));
  EXPECT_EQ(fenetre->Famille_Courante[0], "##F0##");
}

// The same click on the catalogue node that is refused with automatic families succeeds in a
// catalogue that has none.
TEST_F(CommandeTest, WithoutAutomaticFamiliesTheCompleteListTakesTheNewElement) {
  Demarrer();  // the small catalogue of two départements, no "STANDARD" property
  fenetre->TreeView1(0).Nodes()(1).Selected(true);
  fenetre->TreeView1_Click(0);
  Bouton(0, "ajout");
  // The list is in record order, so the new element comes last. From codes 1 and 12 it gets 3,
  // neither the free 2 nor 13.
  EXPECT_EQ(Codes(), (std::vector<std::int16_t>{1, 12, 3}));
  EXPECT_EQ(fenetre->Element_Courant[0], " 3");
  EXPECT_EQ(fenetre->Famille_Courante[0], "##1##");
}

// The same element 22 deleted from a user family or from an automatic one; the kind of family
// decides the question and how far the deletion goes.
struct Suppression_Cas {
  std::string nom;
  Entree entree;
  std::string famille;
  bool definitive;     // the element leaves the catalogue, not only the family
  std::string question;
  std::int16_t suivant;  // the element after it in its family, the new current one
};

class SuppressionTest : public CommandeTest, public testing::WithParamInterface<Suppression_Cas> {};

// Checks the two extents of a deletion with one body: `definitive` tells whether element 22 must
// still be in the catalogue, both after the command and after the redo.
TEST_P(SuppressionTest, TheElementLeavesItsFamilyOrTheCatalogueAndTheUndoBringsItBack) {
  const Suppression_Cas& cas = GetParam();
  Demarrer_Demo();
  Choisir(Noeud_Element(cas.famille, 22));
  // The caption serves the menu case alone and the key the toolbar case alone; the Delete key uses
  // neither.
  Commander(cas.entree, "suppression", "Supprimer un élément", 0,
            [&] { boxes.ExpectBox(cas.question, Answer::Yes); });
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().title, "Gestion des Départements : Suppression d'un élément");
  EXPECT_EQ(Contient(22), !cas.definitive);
  // An element deleted from the file leaves the user families that listed it too.
  EXPECT_EQ(Famille_Stockee("Bretagne"), "29;35;56;");
  // The selection moves on to the next element of the family it was deleted from: after 22 comes
  // 29 in "Bretagne" but 24 in "##F1##".
  EXPECT_EQ(platform::vb::Val(fenetre->Element_Courant[0]), cas.suivant);
  EXPECT_EQ(fenetre->Toolbar_principale.Buttons()("annule").ToolTipText(),
            "Annule la dernière action : Suppression de l'élément '22 \\ Côtes-d'Armor'");

  Cliquer("annule");
  EXPECT_TRUE(Contient(22));
  EXPECT_EQ(Famille_Stockee("Bretagne"), kBretagne);
  Cliquer("retablie");
  EXPECT_EQ(Contient(22), !cas.definitive);
}

const std::string kDeLaFamille = std::string("Voulez-vous supprimer l'élément '22 \\ Côtes-d'Armor' de la famille en cours ?") +
                                 "\r" + "(Cet élément ne sera pas effacé, s'il est présent, dans les autres familles. )";
const std::string kDefinitivement = "Voulez-vous supprimer définitivement l'élément '22 \\ Côtes-d'Armor' ?";

// The three ways into the user family must give the same question and the same next element. The
// automatic family asks for a final deletion, as its element leaves the file.
INSTANTIATE_TEST_SUITE_P(
    Entrees, SuppressionTest,
    testing::Values(Suppression_Cas{"BarreFamilleUtilisateur", Entree::Barre, "Bretagne", false, kDeLaFamille, 29},
                    Suppression_Cas{"ToucheFamilleUtilisateur", Entree::Touche, "Bretagne", false, kDeLaFamille, 29},
                    Suppression_Cas{"MenuFamilleUtilisateur", Entree::Menu, "Bretagne", false, kDeLaFamille, 29},
                    Suppression_Cas{"BarreFamilleAutomatique", Entree::Barre, "##F1##", true, kDefinitivement, 24}),
    [](const testing::TestParamInfo<Suppression_Cas>& cas) { return cas.param.nom; });

// A refused deletion must leave no undo snapshot either, otherwise the undo button would offer an
// action that never took place.
TEST_F(CommandeTest, AnswerNoDeletesNothing) {
  Demarrer_Demo();
  Choisir(Noeud_Element("##F1##", 22));
  boxes.ExpectBox(kDefinitivement, Answer::No);
  Bouton(0, "suppression");
  EXPECT_TRUE(Contient(22));
  EXPECT_FALSE(Annulable());
}

// A new family with one new element is the shortest way to a family that a single deletion
// empties.
TEST_F(CommandeTest, DeletingTheLastElementOfAFamilyLeavesTheFamilySelected) {
  Demarrer_Demo();
  Bouton(0, "Chemise");
  Bouton(0, "ajout");
  const auto code = static_cast<std::int16_t>(platform::vb::Val(fenetre->Element_Courant[0]));
  // Only the start of the question is given, because the number and the name of the new element
  // are not known beforehand.
  boxes.ExpectBoxStartingWith("Voulez-vous supprimer l'élément '", Answer::Yes);
  Bouton(0, "suppression");
  // The emptied family still exists, with an empty list rather than nullopt, and its element stays
  // in the catalogue.
  EXPECT_EQ(Famille_Stockee("Nouvelle chemise"), "");
  EXPECT_TRUE(Contient(code));
  // Addresses are compared: the selected node must be the family's own node in the tree, not one
  // with the same label.
  EXPECT_EQ(Arbre().SelectedItem(), &Noeud("Nouvelle chemise"));
  EXPECT_EQ(fenetre->Famille_Courante[0], "Nouvelle chemise");
}

class Suppression_FamilleTest : public CommandeTest, public testing::WithParamInterface<Entree_Cas> {};

// Deleting a user family removes the grouping and leaves its elements in the catalogue, as element
// 22 shows.
TEST_P(Suppression_FamilleTest, AUserFamilyGoesItsElementsStayAndTheUndoBringsItBack) {
  Demarrer_Demo();
  Choisir(Noeud_Element("Bretagne", 22));
  // The toolbar's button deletes what is selected, so the family node itself is needed; with
  // element 22 selected it would ask about the element. The menu has an item of its own for the
  // family and finds it from the selected element.
  if (GetParam().entree == Entree::Barre) Choisir(Noeud("Bretagne"));
  Commander(GetParam().entree, "suppression", "Supprimer la Famille", 0, [this] {
    boxes.ExpectBox("Voulez-vous supprimer définitivement la famille 'Bretagne' ?", Answer::Yes);
  });
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().title, "Gestion des Départements : Suppression d'une famille");
  EXPECT_EQ(Famille_Stockee("Bretagne"), std::nullopt);
  EXPECT_TRUE(Contient(22));
  EXPECT_EQ(Etat(), "La chemise sélectionné a été totalement supprimé.");
  // No family is current after the deletion, so a later command cannot work on the name that has
  // gone.
  EXPECT_EQ(fenetre->Famille_Courante[0], "");

  Cliquer("annule");
  EXPECT_EQ(Famille_Stockee("Bretagne"), kBretagne);
  Cliquer("retablie");
  EXPECT_EQ(Famille_Stockee("Bretagne"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Entrees, Suppression_FamilleTest,
                         testing::Values(Entree_Cas{"Barre", Entree::Barre}, Entree_Cas{"Menu", Entree::Menu}),
                         Nom_Entree);

// Unlike a user family, this one takes its elements out of the file, hence the stronger question.
// The box names it by its label "H2", not by its tag "##F1##". The undo has to bring element 22
// back.
TEST_F(CommandeTest, AnAutomaticFamilyIsDeletedWithItsElementsAfterItsOwnQuestion) {
  Demarrer_Demo();
  Choisir(Noeud("##F1##"));
  boxes.ExpectBoxStartingWith("La suppression de la famille 'H2' effacera TOTALEMENT ses éléments du fichier",
                              Answer::Yes);
  Bouton(0, "suppression");
  EXPECT_FALSE(Contient(22));
  Cliquer("annule");
  EXPECT_TRUE(Contient(22));
}

class ChemiseTest : public CommandeTest, public testing::WithParamInterface<Entree_Cas> {};

// An element of "Bretagne" is selected at the start, yet the new family goes directly under the
// catalogue node and becomes the current one, with no current element.
TEST_P(ChemiseTest, ANewFamilyComesUnderTheCatalogueNodeWithAUniqueName) {
  Demarrer_Demo();
  Affichage(0, Affichage_Fiche);
  Choisir(Noeud_Element("Bretagne", 22));
  Commander(GetParam().entree, "Chemise", "Nouvelle Famille", 1);
  EXPECT_EQ(fenetre->Famille_Courante[0], "Nouvelle chemise");
  EXPECT_EQ(fenetre->Element_Courant[0], "");
  EXPECT_EQ(Famille_Stockee("Nouvelle chemise"), "");
  EXPECT_EQ(Noeud("Nouvelle chemise").Parent(), &Arbre().Nodes()(1));
  EXPECT_EQ(Arbre().SelectedItem(), &Noeud("Nouvelle chemise"));
  // The default name is taken by now, so the second family gets " (1)" behind it.
  Commander(GetParam().entree, "Chemise", "Nouvelle Famille", 1);
  EXPECT_EQ(fenetre->Famille_Courante[0], "Nouvelle chemise (1)");

  // One undo takes back one creation: the second family goes and the first stays.
  Cliquer("annule");
  EXPECT_EQ(Famille_Stockee("Nouvelle chemise (1)"), std::nullopt);
  EXPECT_EQ(Famille_Stockee("Nouvelle chemise"), "");
  Cliquer("retablie");
  EXPECT_EQ(Famille_Stockee("Nouvelle chemise (1)"), "");
}

INSTANTIATE_TEST_SUITE_P(Entrees, ChemiseTest,
                         testing::Values(Entree_Cas{"Barre", Entree::Barre}, Entree_Cas{"Menu", Entree::Menu},
                                         Entree_Cas{"PageFamille", Entree::Page_Famille}),
                         Nom_Entree);

TEST_F(CommandeTest, TheDeleteKeyOfTheSecondLibraryReachesAButtonWithoutKey) {
  Demarrer_Demo(Etude() + ";;DEMO;;TRANSFERT");
  ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  Choisir(Noeud_Element("Bretagne", 22, 1), 1);
  boxes.ExpectBox("Err");
  std::int16_t touche = platform::ui::vbKeyDelete;
  fenetre->TreeView1_KeyDown(1, touche, 0);
  EXPECT_TRUE(Contient(22));
}

TEST_F(CommandeTest, TheTwoMoreButtonsOpenTheTreeMenuAndTheTableMenuOfTheirPane) {
  Demarrer_Demo();
  Affichage(0, Affichage_Tableau);
  Choisir(Noeud_Element("Bretagne", 22));
  // Each of the two buttons opens one menu, so two empty choices are scripted, one to close each.
  boxes.ExpectMenuChoice("").ExpectMenuChoice("");
  Bouton(0, "plus");
  Bouton(0, "plus2");
  // The size is checked before the indexing below; the menus are recorded in the order shown, the
  // tree's first and the table's second.
  ASSERT_EQ(boxes.Menus().size(), 2u);
  const auto a = [](const std::vector<platform::app::MenuEntry>& menu, const std::string& legende) {
    return std::any_of(menu.begin(), menu.end(), [&](const platform::app::MenuEntry& e) { return e.caption == legende; });
  };
  EXPECT_TRUE(a(boxes.Menus()[0], "Nouvelle Famille"));
  EXPECT_TRUE(a(boxes.Menus()[1], "Rendre visible toutes les colonnes"));
}

// The sheet button works as a switch: starting from the tree alone, the first click sets parameter
// 1 to "1" and the second sets it back to "0".
TEST_F(CommandeTest, ASecondClickOnTheSheetButtonLeavesTheTreeAlone) {
  Demarrer_Demo();
  Affichage(0, Affichage_Arbre);
  Bouton(0, "fiche");
  EXPECT_EQ(Programme().Parametre_Get(1), "1");
  Bouton(0, "fiche");
  EXPECT_EQ(Programme().Parametre_Get(1), "0");
}

}  // namespace
