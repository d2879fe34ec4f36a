// A heat pump added in a family of the tree takes a family of the family table, so that the
// family check of the saved catalogue finds none to delete.
#include "hexolar_fixture.h"

#include "heatpumps/pompes_sans_famille.h"
#include "heatpumps/propriete_famille.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"

namespace {

namespace user = platform::ui::simulated_user;

struct Cas_Ajout {
  std::string nom;
  std::string famille;  // the tag of the family node clicked
};

class AjoutFamilleTest : public HexolarTest, public testing::WithParamInterface<Cas_Ajout> {};

}  // namespace

TEST_P(AjoutFamilleTest, TheNewHeatPumpHasTheFamilyOfItsNeighbours) {
  Demarrer_Hexolar();
  user::ClickNode(Arbre(), Noeud(GetParam().famille));
  user::ClickButton(fenetre->Toolbar_reseau(0), fenetre->Toolbar_reseau(0).Buttons()("ajout"));
  const auto code = static_cast<std::int16_t>(platform::vb::Val(fenetre->Element_Courant[0]));
  ASSERT_GT(code, 39);

  std::string fichier = Magasin().fichier_stockage();
  ASSERT_TRUE(Magasin().Fichier_base_enregistre(fichier));
  CLS_Bib_ouverture relu(Dialecte_Hexolar());
  ASSERT_TRUE(relu.Fichier_base_ouvre(fichier, "PAC", false));
  std::int32_t enregistrement = 0;
  // The Caldéra heat pumps of both families are of family 8.
  EXPECT_EQ(platform::vb::Val(platform::vb::CStr(relu.Element_Charge(kPropriete_Famille, code, enregistrement))), 8);
  EXPECT_EQ(Pompes_Sans_Famille_Lire(relu).nombre, 0);
}

INSTANTIATE_TEST_SUITE_P(Familles, AjoutFamilleTest,
                         testing::Values(Cas_Ajout{"UserFamily", "Collectif"}, Cas_Ajout{"AutomaticFamily", "##F1##"}),
                         [](const testing::TestParamInfo<Cas_Ajout>& cas) { return cas.param.nom; });
