// A heat pump added in a family of the tree holds what the user has not typed only where its
// family gives it: the code the store makes unique, the type of its automatic family, and the
// outside temperature the sheet's display puts in an empty one. Every other property keeps
// the store's default, its family link included, in the saved catalogue too.
#include "hexolar_fixture.h"
#include "meme_element.h"

#include "heatpumps/pompes_sans_famille.h"
#include "heatpumps/propriete_famille.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "test_support/window_check.h"

#include <array>

namespace {

namespace user = platform::ui::simulated_user;

struct Cas_Ajout {
  std::string nom;
  std::string famille;  // the tag of the family node clicked
  std::string type;     // the type the heat pump takes
};

class AjoutFamilleTest : public HexolarTest, public testing::WithParamInterface<Cas_Ajout> {};

}  // namespace

TEST_P(AjoutFamilleTest, TheNewHeatPumpHoldsOnlyWhatItsFamilyGivesIt) {
  Demarrer_Hexolar();
  user::ClickNode(Arbre(), Noeud(GetParam().famille));
  user::ClickButton(fenetre->Toolbar_reseau(0), fenetre->Toolbar_reseau(0).Buttons()("ajout"));
  const std::int16_t code = Meme_Element(*fenetre, "ajout");
  ASSERT_EQ(code, 40);
  EXPECT_EQ(Etat().find("modifiée"), std::string::npos) << Etat();
  test_support::CheckWindow(*fenetre, "hexolar_ajout_" + GetParam().nom,
                            platform::ui::layout::Rules{{{"fiche", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}});
  // The sheet's family combo names no family.
  for (platform::ui::ComboBox* combo : fenetre->fiche_combo.Elements()) {
    if (platform::vb::Val(combo->Tag()) == kPropriete_Famille) EXPECT_EQ(combo->ListIndex(), -1) << combo->Text();
  }

  // Properties 2 to 12: code, designation, type, the two temperatures, the four powers, the
  // family and the cut-off temperature.
  const std::array<std::string, 11> attendus{"PAC01", "", GetParam().type, "0", "-7", "0", "0", "0", "0", "0", "0"};
  std::string fichier = Magasin().fichier_stockage();
  ASSERT_TRUE(Magasin().Fichier_base_enregistre(fichier));
  CLS_Bib_ouverture relu(Dialecte_Hexolar());
  ASSERT_TRUE(relu.Fichier_base_ouvre(fichier, "PAC", false));
  for (std::int16_t p = 2; p <= 12; ++p) {
    std::int32_t enregistrement = 0;
    EXPECT_EQ(platform::vb::Trim(platform::vb::CStr(relu.Element_Charge(p, code, enregistrement))),
              attendus[static_cast<std::size_t>(p - 2)])
        << "property " << p;
  }
  // Until the user chooses its family, the family check counts it.
  EXPECT_EQ(Pompes_Sans_Famille_Lire(relu).codes, "40;");
}

INSTANTIATE_TEST_SUITE_P(Familles, AjoutFamilleTest,
                         testing::Values(Cas_Ajout{"UserFamily", "Résidentiel", "0"},
                                         Cas_Ajout{"AutomaticFamily", "##F2##", "2"}),
                         [](const testing::TestParamInfo<Cas_Ajout>& cas) { return cas.param.nom; });
