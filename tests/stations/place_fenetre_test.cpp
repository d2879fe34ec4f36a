// Each editor's window comes back where it was when the editor closed, maximised if it was,
// and always whole on the screen.
#include "trois_editeurs.h"

#include "framework/cls_programme.h"
#include "platform/ui/layout_check.h"
#include "platform/ui/screen.h"
#include "platform/ui/simulated_user.h"
#include "test_support/window_check.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;

constexpr std::int32_t kTwipsParPixel = 15;

struct Editeur_Cas {
  std::string nom;
  const Programme_Demo* programme;
};

// Where a person leaves the window's frame, at the window's minimum size and the left of the
// screen (pixels from the top); a window that crosses the foot of the screen comes back on it.
struct Place_Cas {
  std::string nom;
  int haut;
  bool maximisee;
  bool hors_ecran;
};

const Editeur_Cas kEditeurs[] = {{"Dovrane", &kDovrane}, {"Hexolar", &kHexolar}, {"Mistrel", &kMistrel}};

// The test screen is 800 pixels high; the windows' minimum is about 600.
const Place_Cas kPlaces[] = {
    {"Deplacee", 120, false, false},
    {"FermeeMaximisee", 120, true, false},
    {"AMoitieHorsDeLEcran", 500, false, true},
};

void PrintTo(const Editeur_Cas& cas, std::ostream* os) { *os << cas.nom; }
void PrintTo(const Place_Cas& cas, std::ostream* os) { *os << cas.nom; }

class PlaceFenetreTest : public FenetreDemoTest,
                         public testing::WithParamInterface<std::tuple<Editeur_Cas, Place_Cas>> {
 protected:
  const Programme_Demo& Programme() const { return *std::get<0>(GetParam()).programme; }
  const Place_Cas& Place() const { return std::get<1>(GetParam()); }

  void Quitter() {
    user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("quitter"));
    for (int k = 0; k < 50 && suite_->sorties.empty(); ++k) user::ProcessEvents();
    ASSERT_EQ(suite_->sorties.size(), 1U) << "the editor did not close";
  }

  static int Ecran_Hauteur() { return platform::ui::Screen::Height() / kTwipsParPixel; }
  // The window at its minimum size, in pixels.
  int Largeur() const { return (::Programme().fenetre(1)->minilargeur() + kTwipsParPixel - 1) / kTwipsParPixel; }
  int Hauteur() const { return (::Programme().fenetre(1)->miniHauteur() + kTwipsParPixel - 1) / kTwipsParPixel; }

  // The normal place it had when it closed, brought whole on the screen when it crossed its foot.
  void Place_Normale_Attendue(const platform::ui::Form::Place& avant) {
    const platform::ui::Form::Place normale = fenetre->NormalPlace();
    EXPECT_EQ(normale.left, avant.left);
    EXPECT_EQ(normale.top, Place().hors_ecran ? platform::ui::Screen::Height() - avant.height : avant.top);
    EXPECT_EQ(normale.width, avant.width);
    EXPECT_EQ(normale.height, avant.height);
    EXPECT_LE(normale.top + normale.height, platform::ui::Screen::Height());
  }
};

TEST_P(PlaceFenetreTest, TheWindowComesBackWhereItClosed) {
  Demarrer(Programme());
  const int largeur = Largeur();
  const int hauteur = Hauteur();
  ASSERT_EQ(Place().haut + hauteur > Ecran_Hauteur(), Place().hors_ecran);
  user::DragWindowFrame(*fenetre, 0, Place().haut, largeur, hauteur);
  const platform::ui::Form::Place avant = fenetre->NormalPlace();
  EXPECT_EQ(avant.top, Place().haut * kTwipsParPixel);
  if (Place().maximisee) user::MaximiseWindow(*fenetre);
  ASSERT_NO_FATAL_FAILURE(Quitter());

  Redemarrer(Programme());
  user::ProcessEvents();
  const std::string image = "place_" + std::get<0>(GetParam()).nom + "_" + Place().nom;
  if (Place().maximisee) {
    ASSERT_EQ(fenetre->WindowState(), platform::ui::vbMaximized);
    EXPECT_EQ(fenetre->Width(), platform::ui::Screen::Width());
    EXPECT_EQ(platform::ui::layout::Problems(*fenetre, kPages), std::vector<std::string>{});
    user::RestoreWindow(*fenetre);
    ASSERT_EQ(fenetre->WindowState(), platform::ui::vbNormal);
  } else {
    ASSERT_EQ(fenetre->WindowState(), platform::ui::vbNormal);
  }
  Place_Normale_Attendue(avant);
  test_support::CheckWindow(*fenetre, image, kPages);
}

INSTANTIATE_TEST_SUITE_P(Editeurs, PlaceFenetreTest, testing::Combine(testing::ValuesIn(kEditeurs), testing::ValuesIn(kPlaces)),
                         [](const auto& cas) { return std::get<0>(cas.param).nom + "_" + std::get<1>(cas.param).nom; });

}  // namespace
