// Leaving TRANSFERT after a change of the second library (a cut there, or an export into it):
// the main toolbar offers pane 0's own last change again, and undoes it.
#include "arbre_verifie.h"
#include "arbres_fixture.h"

#include "platform/ui/simulated_user.h"
#include "test_support/window_check.h"

#include <functional>

namespace {

using platform::app::Answer;
namespace user = platform::ui::simulated_user;

// Gives the cases below the main toolbar by button key, so that one key such as "annule" serves
// both to press the button and to read its state.
class AnnulationTransfertTest : public ArbresTest {
 protected:
  void Principal(const std::string& cle) {
    user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()(cle));
  }
  const platform::ui::Button& Bouton_Principal(const std::string& cle) const {
    return fenetre->Toolbar_principale.Buttons()(cle);
  }
};

const platform::ui::layout::Rules kPages{{{"fiche", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}};

// What changes the second library in TRANSFERT, from Bretagne's 29 of the pane given.
struct Changement_Cas {
  // Serves as the case's test name and ends the name given to the window check, so it must differ
  // between cases.
  std::string nom;
  // The pane in which Bretagne's 29 is clicked just before `changer` runs: 1 to cut there, 0 to
  // export from there.
  std::int16_t pane;
  // Receives the scripted boxes too, because an expected box has to be queued before the click
  // that raises it.
  std::function<void(Arbre_Verifie&, principale&, test_support::ScriptedInteraction&)> changer;
};

class AnnulationTransfertCasTest : public AnnulationTransfertTest, public testing::WithParamInterface<Changement_Cas> {};

}  // namespace

// Two changes are made in turn: a deletion in pane 0, then a cut or export that alters pane 1.
// Back in SAISIE, "annule" must carry the deletion and not the later change.
TEST_P(AnnulationTransfertCasTest, LeavingTransfertGivesBackTheUndoOfTheCataloguesOwnLastChange) {
  Demarrer_Demo(Etude() + ";;DEMO;;SAISIE");
  Arbre_Verifie arbre(*fenetre, 0, Dialecte_Dovrane());
  arbre.Cliquer_Element("Bretagne", 22);
  boxes.ExpectBoxStartingWith("Voulez-vous supprimer l'élément '22 \\ Côtes-d'Armor' de la famille en cours ?",
                              Answer::Yes);
  arbre.Presser("suppression");
  ASSERT_EQ(Famille_Stockee("Bretagne"), "29;35;56;");

  Principal("maj");
  ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  arbre.Cliquer_Element("Bretagne", 29, GetParam().pane);
  GetParam().changer(arbre, *fenetre, boxes);
  // Settles the boxes of the case itself before the question asked on leaving TRANSFERT is queued.
  boxes.VerifyAndClear();
  // Without a real change in pane 1 the test would prove nothing about which change is offered
  // afterwards.
  ASSERT_NE(Famille_Stockee("Bretagne", 1), kBretagne);
  boxes.ExpectBox("Voulez-vous conserver les modifications apportées au fichier 'Liste des Départements' ?",
                  Answer::No);
  Principal("saisie");
  ASSERT_EQ(fenetre->Mode_Courant, Mode_Saisie);

  EXPECT_TRUE(Bouton_Principal("annule").Enabled());
  // The tooltip names the deletion of 22, which tells the two changes apart where the enabled
  // state alone could not.
  EXPECT_EQ(Bouton_Principal("annule").ToolTipText(),
            "Annule la dernière action : Suppression de l'élément '22 \\ Côtes-d'Armor'");
  EXPECT_FALSE(Bouton_Principal("retablie").Enabled());
  Principal("annule");
  EXPECT_EQ(Famille_Stockee("Bretagne"), kBretagne);
  EXPECT_FALSE(Bouton_Principal("annule").Enabled());
  EXPECT_TRUE(Bouton_Principal("retablie").Enabled());
  EXPECT_EQ(arbre.Montre(), arbre.Relu());
  const std::optional<Famille_Lue> relue = Famille_Sauvee("Bretagne");
  ASSERT_TRUE(relue.has_value());
  // The list is checked in the catalogue as saved too, so an undo that only repaired the open
  // store would fail here.
  EXPECT_EQ(relue->liste, kBretagne);
  test_support::CheckWindow(*fenetre, "annulation_transfert_" + GetParam().nom, kPages);
}

INSTANTIATE_TEST_SUITE_P(
    Changements, AnnulationTransfertCasTest,
    testing::Values(Changement_Cas{"CoupeDansLaBibliotheque", 1,
                                   [](Arbre_Verifie& arbre, principale&, test_support::ScriptedInteraction&) {
                                     arbre.Presser("couper", 1);
                                   }},
                    Changement_Cas{"ExportationDansLaBibliotheque", 0,
                                   [](Arbre_Verifie& arbre, principale& fenetre, test_support::ScriptedInteraction& boites) {
                                     // The family that receives the export is selected in pane 1
                                     // first; the element to send, 29, was already clicked in pane
                                     // 0.
                                     arbre.Cliquer_Famille("Bretagne", 1);
                                     boites.ExpectBoxStartingWith(
                                         "Attention, l'élément 29 existe déjà dans la base de destination !",
                                         Answer::Yes);
                                     // The index is that of the pane written to, so 1 exports from
                                     // pane 0 into the second library.
                                     user::Click(fenetre.c_transfert(1));
                                   }}),
    [](const testing::TestParamInfo<Changement_Cas>& cas) { return cas.param.nom; });
