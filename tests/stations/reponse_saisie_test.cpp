// The status bar's answer to a field committed with Enter, in each editor: it is still
// there to read once the focus has moved to the next field, whose hint does not replace it.
#include "editeurs_demo.h"

#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "test_support/window_check.h"

#include <string>

namespace {

namespace user = platform::ui::simulated_user;


struct Reponse_Cas {
  std::string nom;
  const Programme_Demo* programme;
  std::string famille;
  std::int16_t propriete;
  std::string tape;     // typed in place of the field's text
  std::string reponse;  // part of the answer read on the status bar
};

class ReponseSaisieTest : public FenetreDemoTest, public testing::WithParamInterface<Reponse_Cas> {
 protected:
  std::string Barre_Lue() const { return fenetre->StatusBar1.Panels()(3).Text(); }
  platform::ui::Saisie& Champ(std::int16_t propriete) {
    for (platform::ui::Saisie* champ : fenetre->Saisie1.Elements()) {
      if (platform::vb::Val(champ->Tag()) == propriete && champ->Visible()) return *champ;
    }
    ADD_FAILURE() << "no field " << propriete;
    return fenetre->Saisie1(0);
  }
};

TEST_P(ReponseSaisieTest, StaysToBeReadOnceTheFocusHasMoved) {
  const Reponse_Cas& cas = GetParam();
  Demarrer(*cas.programme, "SAISIE");
  Fiche_Afficher();
  user::ClickNode(fenetre->TreeView1(0), Premier_Element(cas.famille));
  platform::ui::Saisie& champ = Champ(cas.propriete);
  // A code in use by another element: the first element's own is the other one.
  const std::string tape = champ.Text() == cas.tape ? "AQ060" : cas.tape;
  test_support::ClickSeen(champ);
  champ.Text("");
  user::Type(champ, tape);
  user::PressKey(champ, platform::ui::vbKeyReturn);
  user::ProcessEvents();
  EXPECT_FALSE(champ.HasFocus());
  const std::string lue = Barre_Lue();
  EXPECT_NE(lue.find(cas.reponse), std::string::npos) << lue;
  test_support::CheckWindow(*fenetre, "reponse_saisie_" + cas.nom, kPages);
}

INSTANTIATE_TEST_SUITE_P(
    Editeurs, ReponseSaisieTest,
    testing::Values(Reponse_Cas{"HexolarCodeUtilise", &kHexolar, "Résidentiel", 2, "AQ085", "déjà utilisé"},
                    Reponse_Cas{"MistrelCodeUtilise", &kMistrel, "Littoral", 2, "7661", "déjà utilisé"},
                    Reponse_Cas{"DovraneNom", &kDovrane, "Bretagne", 3, "Penn-ar-Bed", "a été modifiée"}),
    [](const testing::TestParamInfo<Reponse_Cas>& cas) { return cas.param.nom; });

}  // namespace
