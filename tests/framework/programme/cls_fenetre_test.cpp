// The window table: modal dialogs and the modeless chooser opened through their entries,
// the requests and replies they hand over in Commande, and the entries without a form that
// stand for sibling editors.

#include "framework/cls_programme.h"
#include "platform/ui/form.h"
#include "programme_essai/suite_essai.h"
#include "test_support/isolated_links.h"
#include "test_support/scripted_interaction.h"
#include "test_support/standin.h"

#include <gtest/gtest.h>

namespace {

using platform::vb::Variant;
using programme_essai::Suite_Essai;

class WindowTable : public ::testing::Test {
 protected:
  WindowTable() { suite.Demarrer(); }
  // Entries are numbered from 1. In this suite 1 is the main window, 2 the modal dialog and 5 the
  // modeless chooser, while 3 and 6 have no form.
  CLS_Fenetre& Entree(std::int16_t k) { return *Programme().fenetre(k); }

  Suite_Essai suite;
  test_support::ScriptedInteraction boites;
};

TEST_F(WindowTable, AModalDialogReadsItsRequestAndLeavesItsReplyInItsEntry) {
  std::string legende;
  // The caption is copied while the dialog is open, since its form is unloaded when Ouvrir
  // returns.
  boites.WhenShown("feuil_impression", [&] {
    legende = suite.impression.Caption();
    EXPECT_EQ(Programme().Fenetre_Active(), 2);
    suite.impression.Terminer("1;0;");
  });
  // One field carries both directions: the request has to be set before the opening, and the reply
  // overwrites it, here "DEMANDE;" with "1;0;".
  Entree(2).Commande(Variant("DEMANDE;"));

  EXPECT_TRUE(Entree(2).Ouvrir(true));

  EXPECT_EQ(suite.impression.demandes, std::vector<std::string>{"DEMANDE;"});
  EXPECT_EQ(Entree(2).Commande(), Variant("1;0;"));
  EXPECT_EQ(legende, "ESSAI : Gestion des Départements");
  EXPECT_EQ(Entree(2).Fenetre_Precedente(), 1);
  EXPECT_FALSE(suite.impression.Loaded());
  EXPECT_FALSE(Entree(2).chargee());
  // The main window got the focus back and took the table's activity again.
  EXPECT_EQ(Programme().Fenetre_Active(), 1);
}

// Being loaded is enough to count as open: the call answers false and does not show the form, even
// though it was never visible.
TEST_F(WindowTable, AModalDialogAlreadyLoadedOnlyRunsItsHookAgain) {
  suite.impression.Load();
  EXPECT_FALSE(Entree(2).Ouvrir(true));
  EXPECT_FALSE(suite.impression.Visible());
}

TEST_F(WindowTable, TheChooserOpensBesideTheMainWindowAndItsReplyReachesTheMainWindow) {
  Entree(5).Commande(Variant("DEPARTEMENTS;;FAMILLE;"));
  EXPECT_TRUE(Entree(5).Ouvrir(false));

  EXPECT_TRUE(suite.selection.Visible());
  EXPECT_TRUE(suite.principale.Visible());
  EXPECT_EQ(suite.selection.listes,
            std::vector<std::string>{"DEPARTEMENTS;Liste des Départements;;Liste des Départements;"});
  EXPECT_EQ(suite.selection.demandes, std::vector<std::string>{"DEPARTEMENTS;;FAMILLE;"});
  EXPECT_EQ(Entree(5).Fenetre_Precedente(), 1);
  EXPECT_EQ(Programme().Fenetre_Active(), 5);

  // The reply goes to the window recorded as the previous one, entry 1, which takes the focus and
  // reads it.
  suite.selection.Repondre("DEPARTEMENTS;12;");

  EXPECT_EQ(suite.principale.reponses, std::vector<std::string>{"DEPARTEMENTS;12;"});
  // The command is emptied once it has been read, so a later activation of the main window does
  // not handle the same reply twice.
  EXPECT_EQ(Entree(1).Commande(), Variant(""));
  EXPECT_EQ(Programme().Fenetre_Active(), 1);
  EXPECT_EQ(platform::ui::Form::ActiveForm(), &suite.principale);
}

TEST_F(WindowTable, ReopeningTheChooserRunsItsHookEachTime) {
  Entree(5).Ouvrir(false);
  // Going back to the main window leaves the chooser loaded. The second opening therefore adds a
  // list through the hook but no second request, which is read only on loading.
  Entree(1).Ouvrir(true);
  Entree(5).Ouvrir(false);
  EXPECT_EQ(suite.selection.listes.size(), 2u);
  EXPECT_EQ(suite.selection.demandes.size(), 1u);  // loaded once
}

TEST_F(WindowTable, TheHookRunsBeforeTheFirstActivationOfAModelessWindow) {
  // The number of lists is recorded at the moment of activation; a 1 proves that the hook had
  // already run, so the form can rely on its list there.
  std::size_t listes_a_l_activation = 0;
  suite.selection.OnActivate = [&] { listes_a_l_activation = suite.selection.listes.size(); };
  Entree(5).Ouvrir(false);
  EXPECT_EQ(listes_a_l_activation, 1u);
}

TEST_F(WindowTable, OpeningTheChooserOverAModalDialogClosesItOnlyWhenAsked) {
  // Two scripts for the same form are used one per opening. In the first, Ouvrir(false) leaves the
  // dialog loaded, so the script must end it with Terminer; in the second, Ouvrir(true) has
  // already closed it.
  boites.WhenShown("feuil_impression", [&] {
    Entree(5).Ouvrir(false);
    EXPECT_TRUE(suite.impression.Loaded());
    suite.impression.Terminer("");
  });
  boites.WhenShown("feuil_impression", [&] {
    Entree(5).Ouvrir(true);
    EXPECT_FALSE(suite.impression.Loaded());
  });
  Entree(2).Ouvrir(true);
  Entree(2).Ouvrir(true);
  EXPECT_TRUE(suite.selection.Visible());
}

TEST_F(WindowTable, ClosingAWindowWhileAModalOneIsActiveLeavesItOpen) {
  Entree(5).Ouvrir(false);
  boites.WhenShown("feuil_impression", [&] {
    // The answer is true although the window stays loaded, so callers cannot read it as proof that
    // the form is gone.
    EXPECT_TRUE(Entree(5).Fermer(true));
    EXPECT_TRUE(suite.selection.Loaded());
    suite.impression.Terminer("");
  });
  Entree(2).Ouvrir(true);
  // The dialog is gone, though still the last window opened: the chooser closes.
  EXPECT_EQ(Programme().Fenetre_Active(), 2);
  EXPECT_TRUE(Entree(5).Fermer(true));
  EXPECT_FALSE(suite.selection.Loaded());
}

// For a modeless window the argument decides: false keeps the form loaded, true unloads it and
// clears chargee in its entry.
TEST_F(WindowTable, AModelessWindowStaysLoadedUnlessForced) {
  Entree(5).Ouvrir(false);
  Entree(5).Fermer(false);
  EXPECT_TRUE(suite.selection.Loaded());
  Entree(5).Fermer(true);
  EXPECT_FALSE(suite.selection.Loaded());
  EXPECT_FALSE(Entree(5).chargee());
}

TEST_F(WindowTable, TheTitleOfALoadedWindowIsItsCaption) {
  Entree(1).Designation("Catalogue de l'étude E1");
  EXPECT_EQ(suite.principale.Caption(), "Catalogue de l'étude E1");
  Entree(2).Designation("Autre");  // not loaded: the caption waits for the opening
  EXPECT_NE(suite.impression.Caption(), "Autre");
}

// The entry's title serves as the library code, and the launcher does the rest. A successful start
// marks the entry as loaded even though it has no form.
TEST_F(WindowTable, AnEntryWithoutFormStartsTheSiblingEditorOfItsTitle) {
  const test_support::IsolatedLinks liens;
  const test_support::StandIn roskal(suite.Hote(), "ROSKAL.EXE");

  EXPECT_TRUE(Entree(6).Ouvrir(true));

  ASSERT_TRUE(roskal.WaitForCommandLines(1));
  EXPECT_EQ(roskal.CommandLines(), std::vector<std::string>{"RIEN"});
  EXPECT_TRUE(Entree(6).chargee());
  EXPECT_EQ(suite.principale.StatusBar1.Panels()(3).Text(),
            "L'ouverture de la Bibliothèque Standard des Matériaux s'est effectuée correctement.");
}

// The title is an ordinary phrase rather than a code word, so the launcher refuses it with its
// box, and the entry must not be left marked as loaded.
TEST_F(WindowTable, AnEntryTitledWithWordsNamesNoLibrary) {
  boites.ExpectBox("Le code de Bibliothèque Standard demandée est incorrecte !");
  EXPECT_FALSE(Entree(3).Ouvrir(true));
  EXPECT_FALSE(Entree(3).chargee());
}

TEST(WindowEntry, HasTheDefaultsOfANewEntry) {
  const CLS_Fenetre entree;
  EXPECT_EQ(entree.Fenetre_Precedente(), 1);
  EXPECT_EQ(entree.minilargeur(), 5000);
  EXPECT_EQ(entree.miniHauteur(), 5000);
  EXPECT_FALSE(entree.chargee());
  EXPECT_TRUE(entree.Commande().IsEmpty());
}

// The value and the object exclude each other: setting one clears the other, so a reader never
// finds a reply beside an object from an earlier call.
TEST(WindowEntry, CommandHoldsAValueOrAnObject) {
  CLS_Fenetre entree;
  auto objet = std::make_shared<int>(7);
  entree.Commande(objet);
  EXPECT_EQ(entree.Commande_Objet(), objet);
  EXPECT_TRUE(entree.Commande().IsEmpty());
  CLS_Fenetre copie;
  copie.Init_Classe(entree);
  EXPECT_EQ(copie.Commande_Objet(), objet);  // a reference, not a copy
  entree.Commande(Variant("1;"));
  EXPECT_EQ(entree.Commande_Objet(), nullptr);
  EXPECT_EQ(entree.Commande(), Variant("1;"));
}

}  // namespace
