// The picture page of Dovrane's record sheet on a catalogue with a picture property: "efface"
// on an element that has no picture left changes nothing and takes no undo snapshot, so that
// "Annuler" still gives back the picture an earlier "efface" took away.
#include "arbres_fixture.h"

#include "catalogue/cls_bib_ouverture.h"
#include "platform/ui/layout_check.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "test_support/bitmap.h"
#include "test_support/window_check.h"

#include <string>

namespace {

namespace user = platform::ui::simulated_user;

constexpr std::int16_t kImage = 3;

// Pages lie over the tab strip, and the family page over the page it replaces.
const platform::ui::layout::Rules kPages{{{"fiche", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}};

class EffaceImageTest : public ArbresTest {
 protected:
  // The Ain holds the picture "CARTE", the Aveyron none.
  void Demarrer_Avec_Image() {
    catalogue.Table(1, "DEPARTEMENT")
        .Property({.number = 1, .type = 1, .width = 2, .designation = "Code"})
        .Property({.number = 2, .type = 8, .width = 30, .designation = "Nom"})
        .Property({.number = kImage, .type = 100, .width = 8, .designation = "Carte"})
        .Record(1, {std::int16_t{1}, "AIN", "CARTE"})
        .Record(1, {std::int16_t{12}, "AVEYRON", ""})
        .Member("CARTEBMP.CNC", test_support::Bitmap(40, 20))
        .Parameter(15, "Liste des Départements");
    catalogue.WriteContainer(Standard());
    catalogue.WriteContainer(Etude());
    Lancer("RIEN");
  }
  void Efface() { user::ClickButton(*fenetre->Toolbar_dessin, fenetre->Toolbar_dessin->Buttons()("efface")); }
  bool Image_Montree() const { return fenetre->fiche_dessin->Visible() && !fenetre->fiche_dessin->Picture().Empty(); }
  // The Ain's picture as its store names it (the store's working prefix, then the id), without
  // the prefix; "" when it has none.
  static std::string Image_De(CLS_Bib_ouverture& magasin) {
    std::int32_t enregistrement = 0;
    const std::string fichier =
        platform::vb::CStr(magasin.Element_Charge(kImage, platform::vb::Variant(std::int16_t{1}), enregistrement));
    const std::size_t id = fichier.rfind("CARTE");
    return id == std::string::npos ? platform::vb::Trim(fichier) : fichier.substr(id);
  }
};

TEST_F(EffaceImageTest, EffaceWithNoPictureLeftKeepsTheEarlierEffaceUndoable) {
  Demarrer_Avec_Image();
  user::ClickNode(Arbre(), Noeud_Element("##1##", 1));
  user::ClickTab(*fenetre->onglet, fenetre->onglet->Tabs()("Graphique"));
  ASSERT_TRUE(Image_Montree());
  const std::string image = "CARTEBMP.CNC";
  ASSERT_EQ(Image_De(Magasin()), image);

  Efface();
  EXPECT_FALSE(Image_Montree());
  EXPECT_EQ(Image_De(Magasin()), "");
  Efface();  // nothing left to take away
  EXPECT_EQ(Image_De(Magasin()), "");

  Cliquer("annule");
  EXPECT_EQ(Image_De(Magasin()), image);
  user::ClickNode(Arbre(), Noeud_Element("##1##", 1));
  EXPECT_TRUE(Image_Montree());
  test_support::CheckWindow(*fenetre, "efface_image_annule", kPages);

  std::string fichier = Etude();
  ASSERT_TRUE(Magasin().Fichier_base_enregistre(fichier));
  CLS_Bib_ouverture relu;
  ASSERT_TRUE(relu.Fichier_base_ouvre(fichier, "", false));
  EXPECT_EQ(Image_De(relu), image);
}

}  // namespace
