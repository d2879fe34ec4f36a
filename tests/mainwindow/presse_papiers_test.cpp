// Copy, cut and paste of elements through the clipboard catalogue, from the toolbar and
// from the tree's context menu, in one pane and between the two panes.
#include "arbres_fixture.h"

#include "platform/files/paths.h"
#include "platform/vb/conversion.h"

#include <filesystem>
#include <optional>

namespace {

using platform::app::Answer;

enum class Entree { Barre, Menu };

class PressePapiersTest : public ArbresTest, public testing::WithParamInterface<Entree> {
 protected:
  // The clipboard command of that key, from the toolbar or from the menu item of the caption.
  // `reponse` answers the "already visible" question of a paste, after the menu choice; a
  // copy of a département whose `numero` the catalogue holds is agreed to under a free one,
  // or refused by `copie`.
  void Commander(std::int16_t pane, const std::string& cle, const std::string& menu,
                 std::optional<Answer> reponse = std::nullopt, const std::string& numero = "",
                 Answer copie = Answer::Yes) {
    const auto question = [&] {
      if (reponse) boxes.ExpectBox(Deja_Visible(), *reponse);
      if (!numero.empty() && reponse.value_or(Answer::Yes) == Answer::Yes) {
        boxes.ExpectBoxStartingWith("Attention, l'élément " + numero + " existe déjà dans la base de destination !",
                                    copie);
      }
    };
    if (GetParam() == Entree::Barre) {
      question();
      Bouton(pane, cle);
      return;
    }
    boxes.ExpectMenuChoice(menu);
    question();
    fenetre->TreeView1_MouseDown(pane, platform::ui::vbRightButton, 0, 100, 100);
  }
  void Copier(std::int16_t pane = 0) { Commander(pane, "copie", "Copier la sélection"); }
  void Couper(std::int16_t pane = 0) { Commander(pane, "couper", "Couper la sélection"); }
  void Coller(std::int16_t pane = 0, std::optional<Answer> reponse = std::nullopt, const std::string& numero = "") {
    Commander(pane, "coller", "Coller la sélection mémorisée", reponse, numero);
  }
  std::int16_t Courant(std::int16_t pane = 0) {
    return static_cast<std::int16_t>(platform::vb::Val(fenetre->Element_Courant[static_cast<std::size_t>(pane)]));
  }
  std::string Deja_Visible() {
    return std::string("L'élément à coller est déjà visible par cette fammille.") + "\r" +
           "Demander de l'ajouter à nouveau créera un nouvel élément dans le fichier..." + "\r" + "Voulez-vous l'ajouter ?";
  }
};

TEST_P(PressePapiersTest, APasteIntoAUserFamilyOfTheSamePaneAddsAReferenceThenAsksBeforeADuplicate) {
  Demarrer_Demo();
  Choisir(Noeud_Element("Île-de-France", 75));
  Copier();
  Choisir(Noeud("Bretagne"));
  Coller();
  EXPECT_EQ(Famille_Stockee("Bretagne"), kBretagne + " 75;");
  EXPECT_EQ(Codes().size(), 101u);
  EXPECT_EQ(fenetre->Toolbar_principale.Buttons()("annule").ToolTipText(),
            "Annule la dernière action : Coller les éléments mémorisés");

  Coller(0, Answer::No);
  EXPECT_EQ(Codes().size(), 101u);

  Coller(0, Answer::Yes, "75");
  ASSERT_EQ(Codes().size(), 102u);
  const std::int16_t copie = Codes().back();
  EXPECT_EQ(Nom_Element(copie), "Paris");
  EXPECT_EQ(Courant(), copie);  // the pasted element is selected and shown

  Cliquer("annule");
  EXPECT_EQ(Codes().size(), 101u);
  EXPECT_EQ(Famille_Stockee("Bretagne"), kBretagne + " 75;");
  Cliquer("retablie");
  EXPECT_EQ(Codes().size(), 102u);
}

TEST_P(PressePapiersTest, APasteIntoAnAutomaticFamilyAlwaysMakesANewElement) {
  Demarrer_Demo();
  Choisir(Noeud_Element("##F0##", 75));
  Copier();
  Coller(0, std::nullopt, "75");
  ASSERT_EQ(Codes().size(), 102u);
  EXPECT_EQ(Nom_Element(Codes().back()), "Paris");
  EXPECT_EQ(Courant(), Codes().back());
}

TEST_P(PressePapiersTest, ACutLeavesOnlyTheUserFamilyAndItsPasteBackMakesANewElement) {
  Demarrer_Demo();
  Choisir(Noeud_Element("Bretagne", 22));
  Couper();
  EXPECT_EQ(Famille_Stockee("Bretagne"), "29;35;56;");
  EXPECT_EQ(Codes().size(), 101u);
  EXPECT_EQ(fenetre->Element_Courant[0], " 56;");  // the family's last element is selected
  Coller(0, std::nullopt, "22");
  EXPECT_EQ(Codes().size(), 102u);
  EXPECT_EQ(Nom_Element(Codes().back()), "Côtes-d'Armor");

  Cliquer("annule");
  EXPECT_EQ(Codes().size(), 101u);
  EXPECT_EQ(Famille_Stockee("Bretagne"), "29;35;56;");  // the paste undone, the cut stays
  Cliquer("retablie");
  EXPECT_EQ(Codes().size(), 102u);
}

// A paste whose only element the user refuses at the code question pastes nothing, says so
// and takes no snapshot: the undo still takes back the cut, in the saved catalogue too.
TEST_P(PressePapiersTest, APasteThatPastesNothingSaysSoAndLeavesTheCutUndoable) {
  Demarrer_Demo();
  Choisir(Noeud_Element("Bretagne", 56));
  Couper();
  ASSERT_EQ(Famille_Stockee("Bretagne"), "22;29;35;");
  Choisir(Noeud("Massif alpin"));
  const std::optional<std::string> alpin = Famille_Stockee("Massif alpin");
  Commander(0, "coller", "Coller la sélection mémorisée", std::nullopt, "56", Answer::No);
  boxes.VerifyAndClear();
  EXPECT_EQ(Etat(), "Aucun élément n'a été collé.");
  EXPECT_EQ(Codes().size(), 101u);
  EXPECT_EQ(Famille_Stockee("Massif alpin"), alpin);

  Cliquer("annule");
  EXPECT_EQ(Famille_Stockee("Bretagne"), kBretagne);
  const std::optional<Famille_Lue> relue = Famille_Sauvee("Bretagne");
  ASSERT_TRUE(relue.has_value());
  EXPECT_EQ(relue->liste, kBretagne);
}

TEST_P(PressePapiersTest, ThePasteOfTheOtherPanesCopyNeverTakesTheReferenceOfAnEarlierOne) {
  Demarrer_Demo(Etude() + ";;DEMO;;TRANSFERT");
  ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  Choisir(Noeud_Element("Île-de-France", 75));
  Copier();
  Choisir(Noeud_Element("Bretagne", 29, 1), 1);
  Copier(1);
  Choisir(Noeud("Bretagne"));
  Coller(0, std::nullopt, "29");
  ASSERT_EQ(Codes().size(), 102u);
  EXPECT_EQ(Nom_Element(Codes().back()), "Finistère");
  EXPECT_EQ(Famille_Stockee("Bretagne"), kBretagne + " " + std::to_string(Codes().back()) + ";");
}

TEST_P(PressePapiersTest, APasteIntoTheSecondLibraryIsFollowedThere) {
  Demarrer_Demo(Etude() + ";;DEMO;;TRANSFERT");
  ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  Choisir(Noeud_Element("Bretagne", 22));
  Copier();
  Choisir(Noeud("##F1##", 1), 1);
  Coller(1, std::nullopt, "22");
  ASSERT_EQ(Codes(1).size(), 102u);
  EXPECT_EQ(Courant(1), Codes(1).back());
  EXPECT_EQ(fenetre->Famille_Courante[1], "##F1##");
  EXPECT_EQ(fenetre->Element_Courant[0], " 22;");
}

INSTANTIATE_TEST_SUITE_P(Entrees, PressePapiersTest, testing::Values(Entree::Barre, Entree::Menu),
                         [](const testing::TestParamInfo<Entree>& cas) {
                           return cas.param == Entree::Barre ? "Barre" : "Menu";
                         });

TEST_F(ArbresTest, ACutWhoseCopyFailsRemovesNothing) {
  Demarrer_Demo();
  // The clipboard catalogue cannot be written: a folder stands in its place.
  std::filesystem::create_directory(platform::files::HostPath(Magasin().Presse_Papiers_Chemin()));
  Choisir(Noeud_Element("Bretagne", 22));
  boxes.ExpectBox("Erreur d'accès au chemin/fichier")
      .ExpectBox("La copie de la liste d'élément 'Liste des Départements' est impossible...");
  Bouton(0, "couper");
  EXPECT_EQ(Famille_Stockee("Bretagne"), kBretagne);
  EXPECT_EQ(fenetre->Element_Courant[0], " 22;");
}

TEST_F(ArbresTest, APasteWithNothingCopiedChangesNothing) {
  Demarrer_Demo();
  Choisir(Noeud_Element("Bretagne", 22));
  Choisir(Noeud("Bretagne"));
  Bouton(0, "coller");
  EXPECT_EQ(Etat(), "Aucun élément n'est mémorisé !");
  EXPECT_EQ(Codes().size(), 101u);
  EXPECT_EQ(Arbre().SelectedItem(), &Noeud("Bretagne"));
}

}  // namespace
