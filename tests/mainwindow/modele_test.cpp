// The template window made with another program's design or profile: the undo buttons of a
// main toolbar with an extra first button.
#include "arbres_fixture.h"

#include "platform/files/paths.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "profiles/profils.h"
#include "suite_fixture.h"
#include "test_support/window_check.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;

// Dovrane's design with a first main-toolbar button before "annule", as Hexolar's has.
Dessin_Fenetre Dessin_Avec_Bouton_Familles() {
  Dessin_Fenetre dessin = Dessin_Dovrane();
  for (Dessin_Fenetre::Barre& barre : dessin.barres) {
    if (barre.nom != "Toolbar_principale") continue;
    barre.boutons.insert(barre.boutons.begin(),
                         {.cle = "Familles", .legende = "Familles", .bulle = "Gestion des Familles", .image = 1});
  }
  return dessin;
}

class ModeleTest : public ArbresTest {
 protected:
  platform::ui::Button& Principal(const std::string& cle) { return fenetre->Toolbar_principale.Buttons()(cle); }
  bool Contient(std::int16_t code) {
    const std::vector<std::int16_t> codes = Codes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  }
};

TEST_F(ModeleTest, UndoAndRedoAreTheButtonsOfTheirKeysWhateverButtonComesFirst) {
  const std::filesystem::path demo = Suite_Demo() / "PARAMETR" / "DEPARTEMENTS_STD.CAT";
  for (const std::string& copie : {Standard(), Etude()}) {
    std::filesystem::copy_file(demo, platform::files::HostPath(copie), std::filesystem::copy_options::overwrite_existing);
  }
  Lancer("RIEN", Profil_Dovrane(), Profil_Bibliotheque_Dovrane(), Dessin_Avec_Bouton_Familles());
  ASSERT_EQ(fenetre->Toolbar_principale.Buttons()(1).Key(), "Familles");
  user::ProcessEvents();
  user::ClickNode(Arbre(), Noeud("Bretagne"));
  user::ClickButton(fenetre->Toolbar_reseau(0), fenetre->Toolbar_reseau(0).Buttons()("ajout"));
  const auto code = static_cast<std::int16_t>(platform::vb::Val(fenetre->Element_Courant[0]));
  ASSERT_GT(code, 0);
  ASSERT_TRUE(Contient(code));
  EXPECT_TRUE(Principal("annule").Enabled());
  EXPECT_EQ(Principal("annule").ToolTipText(), "Annule la dernière action : Ajout d'un élément");
  EXPECT_EQ(Principal("Familles").ToolTipText(), "Gestion des Familles");
  EXPECT_EQ(Principal("Familles").Tag(), "");

  user::ClickButton(fenetre->Toolbar_principale, Principal("annule"));
  EXPECT_FALSE(Contient(code));
  EXPECT_TRUE(Principal("retablie").Enabled());
  EXPECT_EQ(Principal("retablie").ToolTipText(), "Rétablie Ajout d'un élément");
  user::ClickButton(fenetre->Toolbar_principale, Principal("retablie"));
  EXPECT_TRUE(Contient(code));
  EXPECT_TRUE(Principal("annule").Enabled());
}

}  // namespace
