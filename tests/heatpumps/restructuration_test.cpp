// The tree menu's check of the families on the shown window: the question that names how
// many heat pumps would go, the deletion of those whose family does not exist, its undo, and
// the catalogues where nothing or everything goes.
#include "feuil_multiple_fixture.h"

#include "platform/ui/screen.h"
#include "platform/ui/simulated_user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace simulated_user = platform::ui::simulated_user;
using platform::app::Answer;

const char* kMenu = "Restructutration de la base";
std::string Question(const std::string& qui) {
  return "La restructuration de la base supprime définitivement " + qui + ".\rVoulez-vous continuer ?";
}

class Restructuration : public FeuilMultipleTest {
 protected:
  // The menu item chosen from a right click on the family node, the question answered.
  void Restructurer(const std::string& qui, Answer reponse) {
    boxes.ExpectMenuChoice(kMenu).ExpectBox(Question(qui), reponse);
    simulated_user::ClickNode(Arbre(), Noeud("Groupe"), platform::ui::vbRightButton);
  }
};

TEST_F(Restructuration, AsksWithTheCountDeletesTheHeatPumpsWithoutFamilyAndUndoBringsThemBack) {
  Demarrer_Multiple(Catalogue_Multiple());
  const std::array<std::string, 4> avant = Pompes(kProprietes_Pompe);
  Restructurer("la pompe à chaleur qui n'a pas de famille existante", Answer::Yes);
  EXPECT_EQ(boxes.Shown().back().icon, platform::app::Icon::Stop);
  EXPECT_EQ(boxes.Shown().back().title, "Gestion des Pompes a chaleur : Restructuration de la base");
  EXPECT_EQ(Codes(), (std::vector<std::int16_t>{1, 2, 3}));
  EXPECT_EQ(Etat(), "La base est restructurée (1)");
  EXPECT_EQ(platform::ui::Screen::MousePointer(), platform::ui::vbDefault);
  Cliquer_Principal("annule");
  EXPECT_EQ(Codes(), (std::vector<std::int16_t>{1, 2, 3, 4}));
  EXPECT_EQ(Relu_Apres_Fermeture(kProprietes_Pompe), avant);
}

TEST_F(Restructuration, NoLeavesTheCatalogueAsItWas) {
  Demarrer_Multiple(Catalogue_Multiple());
  Restructurer("la pompe à chaleur qui n'a pas de famille existante", Answer::No);
  EXPECT_EQ(Codes(), (std::vector<std::int16_t>{1, 2, 3, 4}));
  EXPECT_FALSE(Magasin().Fichier_modifie());
}

TEST_F(Restructuration, AnEmptyFamilyTableMakesEveryHeatPumpGo) {
  Demarrer_Multiple(Catalogue_Multiple({.avec_familles = false}));
  Restructurer("les 4 pompes à chaleur qui n'ont pas de famille existante", Answer::Yes);
  EXPECT_TRUE(Codes().empty());
  EXPECT_EQ(Etat(), "La base est restructurée (4)");
}

TEST_F(Restructuration, HeatPumpsThatAllHaveTheirFamiliesAreKeptWithoutAQuestion) {
  Demarrer_Hexolar();
  const std::vector<std::int16_t> avant = Codes();
  boxes.ExpectMenuChoice(kMenu);
  simulated_user::ClickNode(Arbre(), Noeud("Résidentiel"), platform::ui::vbRightButton);
  EXPECT_EQ(Codes(), avant);
  EXPECT_EQ(Etat(), "La base est restructurée (0)");
  EXPECT_FALSE(Magasin().Fichier_modifie());
}

// The check works on pane 0: the second library's menu offers it disabled.
TEST_F(Restructuration, IsDisabledOnTheSecondLibrarysTree) {
  Demarrer_Hexolar(Etude() + ";;DEMO;;TRANSFERT");
  boxes.ExpectMenuChoice("");
  simulated_user::ClickNode(Arbre(1), Noeud("Résidentiel", 1), platform::ui::vbRightButton);
  const std::vector<platform::app::MenuEntry>& entrees = boxes.Menus().back();
  const auto item = std::find_if(entrees.begin(), entrees.end(),
                                 [](const platform::app::MenuEntry& e) { return e.caption == kMenu; });
  ASSERT_NE(item, entrees.end());
  EXPECT_FALSE(item->enabled);
}

}  // namespace
