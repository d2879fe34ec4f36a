// Leaving TRANSFERT after a change of the second library: the main toolbar offers pane 0's
// own last change again, and undoes it.
#include "arbre_verifie.h"
#include "arbres_fixture.h"

#include "platform/ui/simulated_user.h"

namespace {

using platform::app::Answer;
namespace user = platform::ui::simulated_user;

class AnnulationTransfertTest : public ArbresTest {
 protected:
  void Principal(const std::string& cle) {
    user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()(cle));
  }
  const platform::ui::Button& Bouton_Principal(const std::string& cle) const {
    return fenetre->Toolbar_principale.Buttons()(cle);
  }
};

}  // namespace

TEST_F(AnnulationTransfertTest, LeavingTransfertGivesBackTheUndoOfTheCataloguesOwnLastChange) {
  Demarrer_Demo(Etude() + ";;DEMO;;SAISIE");
  Arbre_Verifie arbre(*fenetre, 0, Dialecte_Dovrane());
  arbre.Cliquer_Element("Bretagne", 22);
  boxes.ExpectBoxStartingWith("Voulez-vous supprimer l'élément '22 \\ Côtes-d'Armor' de la famille en cours ?",
                              Answer::Yes);
  arbre.Presser("suppression");
  ASSERT_EQ(Famille_Stockee("Bretagne"), "29;35;56;");

  Principal("maj");
  ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  arbre.Cliquer_Element("Bretagne", 29, 1);
  arbre.Presser("couper", 1);
  ASSERT_EQ(Famille_Stockee("Bretagne", 1), "22;35;56;");
  boxes.ExpectBox("Voulez-vous conserver les modifications apportées au fichier 'Liste des Départements' ?",
                  Answer::No);
  Principal("saisie");
  ASSERT_EQ(fenetre->Mode_Courant, Mode_Saisie);

  EXPECT_TRUE(Bouton_Principal("annule").Enabled());
  EXPECT_EQ(Bouton_Principal("annule").ToolTipText(),
            "Annule la dernière action : Suppression de l'élément '22 \\ Côtes-d'Armor'");
  EXPECT_FALSE(Bouton_Principal("retablie").Enabled());
  Principal("annule");
  EXPECT_EQ(Famille_Stockee("Bretagne"), kBretagne);
  EXPECT_FALSE(Bouton_Principal("annule").Enabled());
  EXPECT_TRUE(Bouton_Principal("retablie").Enabled());
  EXPECT_EQ(arbre.Montre(), arbre.Relu());
}
