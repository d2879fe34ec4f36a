// Where the windows of the table stand: the remembered geometry applied to a form, kept on
// the screen and above the minimum size, and the form's geometry recorded back.

#include "framework/cls_programme.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "platform/vb/conversion.h"
#include "programme_essai/suite_essai.h"
#include "test_support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <limits>

namespace {

using platform::ui::Form;
namespace Screen = platform::ui::Screen;

// A main-window entry (use 1, at least 8000 x 7000) over a form designed 6000 x 5000.
class WindowGeometry : public ::testing::Test {
 protected:
  // The minimum is larger than the designed size in both directions, so a test can tell whether
  // the form was grown (8000 x 7000) or left alone (6000 x 5000).
  WindowGeometry() : feuille("geometrie") {
    feuille.Move(0, 0, 6000, 5000);
    entree.FeuilleVB(&feuille);
    entree.utilisation(1);
    entree.minilargeur(8000);
    entree.miniHauteur(7000);
  }
  // Sets only the geometry remembered by the entry; the form does not move until chargee(true)
  // applies it.
  void Placer(std::int32_t x, std::int32_t y, std::int32_t largeur, std::int32_t hauteur) {
    entree.X(x);
    entree.Y(y);
    entree.Largeur(largeur);
    entree.Hauteur(hauteur);
  }

  Form feuille;
  CLS_Fenetre entree;
};

TEST_F(WindowGeometry, AWindowNeverPlacedIsCentredThenGrownToItsMinimum) {
  entree.chargee(true);
  // Centring uses the designed 6000 x 5000 and the growth comes afterwards without centring again.
  // On a screen 15360 wide, x is (15360 - 6000) / 2 = 4680, and the window then reaches to 12680.
  const std::int32_t x = (Screen::Width() - 6000) / 2;
  const std::int32_t y = (Screen::Height() - 5000) / 2;
  EXPECT_EQ(entree.X(), x);
  EXPECT_EQ(entree.Y(), y);
  EXPECT_EQ(feuille.Left(), x);
  EXPECT_EQ(feuille.Top(), y);
  EXPECT_EQ(feuille.Width(), 8000);
  EXPECT_EQ(feuille.Height(), 7000);
}

// Positions of the cases: 100 twips beyond the screen's edge, and "where it was remembered".
constexpr std::int32_t kAuDela = std::numeric_limits<std::int32_t>::min();
// Marks an expected position as unchanged. It is compared only with gauche and haut, where the
// rows otherwise hold 0.
constexpr std::int32_t kTelleQuelle = -1;

// The screen size is known only at run time, so the rows carry kAuDela and it is resolved here: on
// a screen 15360 wide it becomes 15460. The lowest 32-bit value cannot be confused with the real
// negative positions of the rows.
std::int32_t Position(std::int32_t valeur, std::int32_t ecran) {
  return valeur == kAuDela ? ecran + 100 : valeur;
}

struct Cas_Place {
  const char* nom;
  std::int32_t x, y, largeur, hauteur;
  std::int32_t gauche, haut;  // where the form goes
  friend void PrintTo(const Cas_Place& cas, std::ostream* out) { *out << '"' << cas.nom << '"'; }
};

class RememberedPlace : public WindowGeometry, public ::testing::WithParamInterface<Cas_Place> {};

TEST_P(RememberedPlace, IsBroughtBackOnTheScreen) {
  const Cas_Place& cas = GetParam();
  const std::int32_t x = Position(cas.x, Screen::Width());
  const std::int32_t y = Position(cas.y, Screen::Height());
  Placer(x, y, cas.largeur, cas.hauteur);
  entree.chargee(true);
  EXPECT_EQ(feuille.Left(), cas.gauche == kTelleQuelle ? x : cas.gauche);
  EXPECT_EQ(feuille.Top(), cas.haut == kTelleQuelle ? y : cas.haut);
  EXPECT_EQ(feuille.Width(), std::max(cas.largeur, 8000));
  EXPECT_EQ(feuille.Height(), std::max(cas.hauteur, 7000));
}

// Each axis is corrected on its own, so a window beyond the right edge keeps its top. Being partly
// visible is not enough: at -8600 with a width of 9000 only 400 twips remain on the screen, and
// the window goes back to 0; -7100 with a height of 7500 leaves the same 400.
INSTANTIATE_TEST_SUITE_P(
    Places, RememberedPlace,
    ::testing::Values(Cas_Place{"OnTheScreen", 1200, 600, 9000, 7500, kTelleQuelle, kTelleQuelle},
                      Cas_Place{"BeyondTheRightEdge", kAuDela, 600, 9000, 7500, 0, kTelleQuelle},
                      Cas_Place{"BeyondTheBottomEdge", 1200, kAuDela, 9000, 7500, kTelleQuelle, 0},
                      Cas_Place{"AlmostAllLeftOfTheScreen", -8600, 600, 9000, 7500, 0, kTelleQuelle},
                      Cas_Place{"AlmostAllAboveTheScreen", 1200, -7100, 9000, 7500, kTelleQuelle, 0},
                      Cas_Place{"TooNarrow", 1200, 600, 3000, 7500, kTelleQuelle, kTelleQuelle}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// The position is still applied, but neither the remembered 9000 nor the minimum of 8000 changes
// the width of a form that the user cannot resize.
TEST_F(WindowGeometry, AFixedBorderKeepsTheFormsSize) {
  feuille.BorderStyle(platform::ui::vbFixedSingle);
  Placer(1200, 600, 9000, 7500);
  entree.chargee(true);
  EXPECT_EQ(feuille.Left(), 1200);
  EXPECT_EQ(feuille.Width(), 6000);
}

TEST_F(WindowGeometry, RecordingKeepsTheMinimumAndAppliesTheCorrection) {
  Placer(1200, 600, 3000, 7500);
  entree.chargee(true);
  // The form was grown from 3000 to 8000 when it was loaded, and recording takes the form's real
  // width, so the entry now holds 8000.
  EXPECT_TRUE(entree.MaJ_Dimensions());
  EXPECT_EQ(entree.Largeur(), 8000);

  feuille.Move(Screen::Width() + 100, 600, 9000, 7500);
  // False reports that the place had to be corrected. The correction goes to the entry and to the
  // form, while the new width of 9000 is still recorded.
  EXPECT_FALSE(entree.MaJ_Dimensions());
  EXPECT_EQ(entree.X(), 0);
  EXPECT_EQ(feuille.Left(), 0);
  EXPECT_EQ(entree.Largeur(), 9000);
}

TEST_F(WindowGeometry, RecordingAMaximisedWindowKeepsOnlyItsState) {
  Placer(1200, 600, 9000, 7500);
  entree.chargee(true);
  feuille.Show();
  feuille.WindowState(platform::ui::vbMaximized);
  EXPECT_TRUE(entree.MaJ_Dimensions());
  EXPECT_EQ(entree.etat(), platform::ui::vbMaximized);
  // The earlier place and size stay in the entry, so that the window has a normal geometry to
  // return to.
  EXPECT_EQ(entree.X(), 1200);
  EXPECT_EQ(entree.Largeur(), 9000);
}

// Without chargee(true) the entry does not speak for its form, so the moved form must not
// overwrite the remembered 1200.
TEST_F(WindowGeometry, NothingIsRecordedForAnEntryNotLoaded) {
  Placer(1200, 600, 9000, 7500);
  feuille.Move(3000, 3000, 9500, 7500);
  EXPECT_FALSE(entree.MaJ_Dimensions());
  EXPECT_EQ(entree.X(), 1200);
}

TEST(DialogGeometry, ADialogIsCentredOverTheWindowItWasOpenedFrom) {
  programme_essai::Suite_Essai suite;
  suite.Demarrer();
  suite.principale.Move(1000, 500, 9000, 7500);
  test_support::ScriptedInteraction boites;
  // The checks run while the dialog is open, because its form is unloaded by the time Ouvrir
  // returns. Terminer at the end lets the modal call return.
  boites.WhenShown("feuil_impression", [&] {
    // Halves round to the even number: 3001 gives 1500.5 and so 1500, while 3003 gives 1501.5 and
    // so 1502. Plain integer division would be one twip off in the second case.
    const auto moitie = [](std::int32_t l) {
      return static_cast<std::int32_t>(platform::vb::RoundHalfEven(l / 2.0));
    };
    EXPECT_EQ(suite.impression.Left(), 1000 + moitie(9000 - suite.impression.Width()));
    EXPECT_EQ(suite.impression.Top(), 500 + moitie(7500 - suite.impression.Height()));
    EXPECT_LT(suite.impression.Height(), 5000);  // a dialog has no minimum size
    suite.impression.Terminer("");
  });
  Programme().fenetre(2)->Ouvrir(true);
}

TEST(DialogGeometry, AWindowRememberedMinimisedReopensMaximised) {
  programme_essai::Suite_Essai suite;
  suite.Demarrer();
  // State 1 is the minimised state; a window reopened in it would stay out of the user's sight.
  Programme().fenetre(5)->etat(1);
  Programme().fenetre(5)->Ouvrir(false);
  EXPECT_EQ(suite.selection.WindowState(), platform::ui::vbMaximized);
}

}  // namespace
