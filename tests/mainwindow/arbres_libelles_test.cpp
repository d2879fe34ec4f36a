// The labels of element nodes: one form ("29 / Finistère") and an expand arrow, whichever
// command made the node, on the shown window.
#include "arbres_fixture.h"

#include "platform/ui/model_watch.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <string>

namespace {

namespace user = platform::ui::simulated_user;

// `nom` becomes the end of the test's name, so it may hold only letters, digits and underscores.
struct Collage_Cas {
  std::string nom;
  std::string famille;  // where the copied element is pasted
};

// Drives the copy, the paste and the undo through simulated clicks on the shown tree and toolbars,
// instead of calling the window's handlers directly as the fixture does.
class CollageLibellesTest : public ArbresTest, public testing::WithParamInterface<Collage_Cas> {
 protected:
  void Cliquer_Noeud(platform::ui::Node& noeud) {
    // A simulated click needs the node on screen, and an element may sit in a closed family or
    // outside the scrolled part.
    noeud.EnsureVisible();
    user::ClickNode(Arbre(), noeud);
  }
  void Bouton_Reseau(const std::string& cle) {
    user::ClickButton(fenetre->Toolbar_reseau(0), fenetre->Toolbar_reseau(0).Buttons()(cle));
  }
  // Every element node under the family shows "<number> / <name>" and can be expanded.
  void Libelles_Verifier(const std::string& famille) {
    const platform::ui::Node& noeud = Noeud(famille);
    ASSERT_NE(noeud.Child(), nullptr);
    for (const platform::ui::Node* n = noeud.Child(); n != nullptr; n = n->Next()) {
      const auto code = static_cast<std::int16_t>(platform::vb::Val(n->Tag()));
      std::int32_t enregistrement = 0;
      // Field 2 is the element's number and field 3, read by Nom_Element, its name. Trim drops the
      // blanks around the number: " 29" has to give "29 / Finistère".
      const std::string numero =
          platform::vb::Trim(platform::vb::CStr(Magasin().Element_Charge(2, platform::vb::Variant(code), enregistrement)));
      EXPECT_EQ(n->Text(), numero + " / " + Nom_Element(code)) << n->Key();
      EXPECT_GT(n->Children(), 0) << n->Key();
    }
  }
};

// The labels are checked after the paste and again after the undo, as both commands change the
// nodes of the family.
TEST_P(CollageLibellesTest, PastedAndUndoneElementsKeepTheLabelsOfTheFill) {
  Demarrer_Demo();
  const platform::ui::ModelWatch surveillance(Arbre());
  Cliquer_Noeud(Noeud_Element("Île-de-France", 75));
  Bouton_Reseau("copie");
  Cliquer_Noeud(Noeud(GetParam().famille));
  Bouton_Reseau("coller");
  Libelles_Verifier(GetParam().famille);
  user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("annule"));
  Libelles_Verifier(GetParam().famille);
}

INSTANTIATE_TEST_SUITE_P(Familles, CollageLibellesTest,
                         testing::Values(Collage_Cas{"AReferenceInAUserFamily", "Bretagne"},
                                         Collage_Cas{"ACopyInAnAutomaticFamily", "##F0##"}),
                         [](const testing::TestParamInfo<Collage_Cas>& cas) { return cas.param.nom; });

// Both families are filled before the save, so each already has its own node for element 29. The
// references are kept across it: the save has to relabel these same nodes, not build new ones.
TEST_F(ArbresTest, AnEditedLabelKeepsItsFormInEveryFamilyThatShowsIt) {
  Demarrer_Demo();
  platform::ui::Node& dans_bretagne = Noeud_Element("Bretagne", 29);
  platform::ui::Node& dans_sa_zone = Noeud_Element("##F1##", 29);
  platform::vb::Variant nom("Penn-ar-Bed");
  ASSERT_TRUE(Magasin().Element_Sauve(platform::vb::Variant(std::int16_t{29}), 3, nom, &Arbre(), 0));
  EXPECT_EQ(dans_bretagne.Text(), "29 / Penn-ar-Bed");
  EXPECT_EQ(dans_sa_zone.Text(), "29 / Penn-ar-Bed");
}

}  // namespace
