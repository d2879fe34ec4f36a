// Hexolar's main toolbar on the demo heat pumps, through clicks on the shown toolbar: undo
// and redo in each run mode, and the selection refused without a current heat pump.
#include "hexolar_clics.h"

#include <optional>
#include <string>

namespace {

TEST_F(HexolarClicsTest, UndoAndRedoTakeBackAndReplayTheLastChangeInSaisie) {
  Demarrer_Hexolar(Etude() + ";;DEMO;;SAISIE");
  const std::size_t avant = Codes().size();
  Cliquer_Noeud("Collectif");
  Cliquer_Reseau(0, "ajout");
  ASSERT_EQ(Codes().size(), avant + 1);

  Cliquer_Principal("annule");
  EXPECT_EQ(Codes().size(), avant);
  Cliquer_Principal("retablie");
  EXPECT_EQ(Codes().size(), avant + 1);
}

// Nothing can be changed in SELECTION: undo and redo offer nothing there.
TEST_F(HexolarClicsTest, UndoAndRedoOfferNothingInSelection) {
  Demarrer_Hexolar(Etude() + ";;DEMO;;SELECTION");
  for (const char* cle : {"annule", "retablie"}) {
    EXPECT_TRUE(fenetre->Toolbar_principale.Buttons()(cle).Visible()) << cle;
    EXPECT_FALSE(fenetre->Toolbar_principale.Buttons()(cle).Enabled()) << cle;
  }
}

// A family clicked leaves no current heat pump: the selection asks for one and the window
// stays open.
TEST_F(HexolarClicsTest, SelectionWithoutACurrentHeatPumpAsksForOneAndKeepsTheWindow) {
  Demarrer_Hexolar(Etude() + ";;DEMO;ETUDE|APPEL;SELECTION");
  Cliquer_Noeud("Collectif");
  ASSERT_EQ(fenetre->Element_Courant[0], "");
  boxes.ExpectBox("Choisissez un élément de la liste par un clic de la souris,\ret redemandez la sélection !");
  Cliquer_Principal("selection");
  EXPECT_TRUE(fenetre->Visible());
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().title, "Liste des pompes à chaleur");
  EXPECT_EQ(boxes.Shown().back().icon, platform::app::Icon::Information);
}

struct Annulation_Cas {
  std::string nom;
  std::int16_t premier;  // the pane changed first; the other pane's change is the last
};

class HexolarAnnulationTest : public HexolarClicsTest, public testing::WithParamInterface<Annulation_Cas> {
 protected:
  void Copier_Dans_Collectif(std::int16_t pane) {
    Cliquer_Noeud("Résidentiel", pane, true);
    Cliquer_Reseau(pane, "copie");
    Cliquer_Noeud("Collectif", pane);
    Cliquer_Reseau(pane, "coller");
  }
};

// In TRANSFERT a change in each pane, one after the other: undo takes back the last one and
// leaves the other pane's change as it is.
TEST_P(HexolarAnnulationTest, UndoInTransfertRestoresOnlyTheStoresOfTheLastChange) {
  Demarrer_Hexolar(Etude() + ";;DEMO;;TRANSFERT");
  const std::int16_t premier = GetParam().premier;
  const std::int16_t dernier = 1 - premier;
  const std::optional<std::string> avant = Famille_Stockee("Collectif", dernier);
  Copier_Dans_Collectif(premier);
  const std::optional<std::string> premier_change = Famille_Stockee("Collectif", premier);
  Copier_Dans_Collectif(dernier);
  ASSERT_NE(Famille_Stockee("Collectif", dernier), avant);

  Cliquer_Principal("annule");
  EXPECT_EQ(Famille_Stockee("Collectif", dernier), avant);
  EXPECT_EQ(Famille_Stockee("Collectif", premier), premier_change);
}

INSTANTIATE_TEST_SUITE_P(Panes, HexolarAnnulationTest,
                         testing::Values(Annulation_Cas{"DernierDansLeCatalogue", 1},
                                         Annulation_Cas{"DernierDansLaBibliotheque", 0}),
                         [](const testing::TestParamInfo<Annulation_Cas>& cas) { return cas.param.nom; });

}  // namespace
