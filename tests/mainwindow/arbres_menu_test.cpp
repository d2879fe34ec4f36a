// The family tree's context menu: which items a pane offers, the node it acts on, and the
// family renamed in place.
#include "arbres_fixture.h"

#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "test_support/window_check.h"

#include <map>

namespace {

namespace user = platform::ui::simulated_user;
using platform::app::Answer;

// One state of the window before the right click, then the menu expected from it: the caption of
// the file item and the enabled state of each listed item.
struct Menu_Cas {
  std::string nom;
  std::int16_t pane;
  bool noeud;        // a node is selected
  bool page_famille; // the family page of the record sheet shows
  std::string enregistrer;
  std::map<std::string, bool> actifs;  // caption: enabled
};

class MenuTest : public ArbresTest, public testing::WithParamInterface<Menu_Cas> {};

TEST_P(MenuTest, TheItemsFollowThePaneAndTheSelection) {
  const Menu_Cas& cas = GetParam();
  // These arguments start the window in transfer mode, where the second pane has a library of its
  // own to click in. The cases for pane 0 run in the same mode.
  Demarrer_Demo(Etude() + ";;DEMO;;TRANSFERT");
  ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  if (cas.noeud) {
    Choisir(Noeud("Bretagne", cas.pane), cas.pane);
  } else {
    // No click is run here: the case needs a pane without any selected node.
    Arbre(cas.pane).SelectedItem(nullptr);
  }
  // Set after the selection, so that the case decides whether the page shows and not the click
  // that came before.
  fenetre->Fiche_intro->Visible(cas.page_famille);
  // An empty choice closes the menu without running an item. It has to be scripted before the
  // right click, which opens the menu and waits for its answer.
  boxes.ExpectMenuChoice("");
  fenetre->TreeView1_MouseDown(cas.pane, platform::ui::vbRightButton, 0, 200, 200);
  auto [actifs, enregistrer] = Dernier_Menu(cas.actifs);
  EXPECT_EQ(actifs, cas.actifs);
  EXPECT_EQ(enregistrer, cas.enregistrer);
  // The menu carries its pane as text with a leading blank, the form that VB's Str gives a
  // positive number.
  EXPECT_EQ(fenetre->Menu_rien0.Tag(), cas.pane == 0 ? " 0" : " 1");
}

// Some items share one state: `familles` sets both creating and deleting a family, `copier` both
// copying and cutting. Items(true, true, false, true, true) therefore disables the rename alone.
const std::map<std::string, bool> Items(bool ajouter, bool supprimer, bool renommer, bool familles, bool copier) {
  return {{"Ajouter un élément", ajouter},  {"Supprimer un élément", supprimer}, {"Renommer la Famille", renommer},
          {"Nouvelle Famille", familles},   {"Supprimer la Famille", familles},   {"Copier la sélection", copier},
          {"Couper la sélection", copier}};
}

const std::string kCopie = "Copie du fichier Liste des Départements";

// In pane 0, adding is offered even without a node, and renaming needs the family page besides a
// selected node. Pane 1 offers copying and cutting at most, and its file item imports a list
// instead of copying the file.
INSTANTIATE_TEST_SUITE_P(
    Panes, MenuTest,
    testing::Values(Menu_Cas{"SaisieSansNoeud", 0, false, true, kCopie, Items(true, false, false, false, false)},
                    Menu_Cas{"SaisieAvecPageFamille", 0, true, true, kCopie, Items(true, true, true, true, true)},
                    Menu_Cas{"SaisieSansPageFamille", 0, true, false, kCopie, Items(true, true, false, true, true)},
                    Menu_Cas{"SecondeAvecNoeud", 1, true, true, "Importer une nouvelle liste d'éléments",
                             Items(false, false, false, false, true)},
                    Menu_Cas{"SecondeSansNoeud", 1, false, true, "Importer une nouvelle liste d'éléments",
                             Items(false, false, false, false, false)}),
    [](const testing::TestParamInfo<Menu_Cas>& cas) { return cas.param.nom; });

// Element 22 is selected and the right click lands on 35, yet the question has to name 22. The
// answer No then leaves the family's list whole.
TEST_F(ArbresTest, ARightClickActsOnTheSelectedNodeNotOnTheOneUnderTheMouse) {
  Demarrer_Demo();
  Choisir(Noeud_Element("Bretagne", 22));
  // Lets the events left by the selection run before the mouse goes to another node.
  user::ProcessEvents();
  boxes.ExpectMenuChoice("Supprimer un élément");
  boxes.ExpectBoxStartingWith("Voulez-vous supprimer l'élément '22 \\ Côtes-d'Armor' de la famille en cours ?",
                              Answer::No);
  user::ClickNode(Arbre(), Noeud_Element("Bretagne", 35), platform::ui::vbRightButton);
  EXPECT_EQ(Famille_Stockee("Bretagne"), kBretagne);
}

// The item can be chosen in the second pane, but its one checked effect there is the message in
// the status bar.
TEST_F(ArbresTest, TheDetailItemsOfTheSecondLibraryOnlySayWhereTheyWork) {
  Demarrer_Demo(Etude() + ";;DEMO;;TRANSFERT");
  ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  Choisir(Noeud_Element("Bretagne", 22, 1), 1);
  boxes.ExpectMenuChoice("Ajouter un détail");
  fenetre->TreeView1_MouseDown(1, platform::ui::vbRightButton, 0, 100, 100);
  EXPECT_EQ(Etat(), "Cette fonction est disponible uniquement en mode saisie...");
}

// One text typed in the label editor and the name that comes out of it, which can differ from what
// was typed.
struct Renommer_Cas {
  std::string nom;
  std::string famille;  // the family node renamed
  std::string saisi;
  std::string texte;    // the node's text afterwards
  bool annulable;       // the rename took an undo snapshot
};

class RenommerTest : public ArbresTest, public testing::WithParamInterface<Renommer_Cas> {};

// Renames a family through the menu and compares the places that hold its name: node text, node
// tag, family page, current family, the store's parameter and the families file.
TEST_P(RenommerTest, TheNodeThePaneAndTheFamiliesFileAgreeOnTheName) {
  const Renommer_Cas& cas = GetParam();
  Demarrer_Demo();
  Affichage(0, Affichage_Fiche);
  platform::ui::Node& noeud = Noeud(cas.famille);
  // The key is noted first because a rename changes the tag, which is what Noeud searches by; the
  // node is found again by its key.
  const std::string cle = noeud.Key();
  const std::string avant = noeud.Text();
  Choisir(noeud);
  ASSERT_TRUE(fenetre->Fiche_intro->Visible());
  boxes.ExpectMenuChoice("Renommer la Famille");
  boxes.ExpectLabelEdit(cas.saisi);
  fenetre->TreeView1_MouseDown(0, platform::ui::vbRightButton, 0, 100, 100);
  platform::ui::Node& renomme = Arbre().Nodes()(cle);
  EXPECT_EQ(renomme.Text(), cas.texte);
  EXPECT_EQ(fenetre->aide_ss(0).Text(), cas.texte);  // the family page shows the name kept
  EXPECT_EQ(fenetre->Toolbar_principale.Buttons()("annule").Enabled(), cas.annulable);
  // A refused name leaves the old text, and the current family must still be the old tag. Text is
  // compared with text since the two can differ: "##F0##" is shown as "H1".
  if (cas.texte == avant) {
    EXPECT_EQ(fenetre->Famille_Courante[0], cas.famille);
    return;
  }
  EXPECT_EQ(renomme.Tag(), cas.texte);
  EXPECT_EQ(fenetre->Famille_Courante[0], cas.texte);
  EXPECT_EQ(Parametre_Famille(), cas.texte);
  EXPECT_EQ(Famille_Stockee(cas.texte), kBretagne);
  // The list has moved to the new name, so the old one must be gone and not left beside it as a
  // second family.
  EXPECT_EQ(Famille_Stockee("Bretagne"), std::nullopt);

  // The undo has to bring back the old name and remove the new one, and the redo the reverse, with
  // the element list unchanged throughout.
  Cliquer("annule");
  EXPECT_EQ(Famille_Stockee("Bretagne"), kBretagne);
  EXPECT_EQ(Famille_Stockee(cas.texte), std::nullopt);  Cliquer("retablie");
  EXPECT_EQ(Famille_Stockee(cas.texte), kBretagne);
}

// "Massif alpin" is already taken and gets " (1)". Two blanks count as no name and "Bretagne " as
// the name unchanged, so neither takes an undo snapshot. An automatic family keeps its label
// whatever is typed.
INSTANTIATE_TEST_SUITE_P(
    Noms, RenommerTest,
    testing::Values(Renommer_Cas{"NouveauNom", "Bretagne", "Armorique", "Armorique", true},
                    Renommer_Cas{"NomDUneAutreFamille", "Bretagne", "Massif alpin", "Massif alpin (1)", true},
                    Renommer_Cas{"NomVide", "Bretagne", "  ", "Bretagne", false},
                    Renommer_Cas{"NomInchange", "Bretagne", "Bretagne ", "Bretagne", false},
                    Renommer_Cas{"FamilleAutomatique", "##F0##", "Zone froide", "H1", false}),
    [](const testing::TestParamInfo<Renommer_Cas>& cas) { return cas.param.nom; });

}  // namespace

// A description typed on the family page and not yet committed is saved before a command of
// the tree menu runs: the family renamed from the menu keeps it, in the saved catalogue too.
namespace {

namespace user = platform::ui::simulated_user;

TEST_F(ArbresTest, ATreeMenuCommandCommitsTheDescriptionTypedFirst) {
  Demarrer_Demo();
  // The button toggles the sheet, so it is pressed only when the sheet is hidden; pressed on a
  // visible sheet it would close it.
  if (!fenetre->onglet->Visible()) Bouton(0, "fiche");
  user::ClickNode(Arbre(), Noeud("Bretagne"));
  ASSERT_TRUE(fenetre->Fiche_intro->Visible());
  platform::ui::TextBox& description = fenetre->aide_ss(1);
  user::Click(description);
  // End moves the caret behind the existing text, so the typing adds to the description instead of
  // landing inside it.
  user::PressKey(description, platform::ui::vbKeyEnd);
  user::Type(description, " et Finistère");
  // Read before the menu command, which may load the box again; this is the text that the saved
  // file must hold.
  const std::string tapee = description.Text();
  boxes.ExpectMenuChoice("Renommer la Famille");
  boxes.ExpectLabelEdit("Armorique");
  user::ClickNode(Arbre(), Noeud("Bretagne"), platform::ui::vbRightButton);
  // Checks here that the menu choice and the label edit were both used, before the window itself
  // is examined.
  boxes.VerifyAndClear();
  ASSERT_EQ(Famille_Stockee("Armorique"), kBretagne);
  test_support::CheckWindow(*fenetre, "arbres_menu_description",
                            {{{"fiche", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}});

  // The description is read from the saved file by a fresh store, under the new name: it has to
  // survive the rename and the save.
  const std::optional<Famille_Lue> relue = Famille_Sauvee("Armorique");
  ASSERT_TRUE(relue.has_value());
  EXPECT_EQ(relue->titre, tapee);
}

}  // namespace
