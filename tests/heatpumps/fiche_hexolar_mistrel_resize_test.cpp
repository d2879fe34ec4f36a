// The fit of a page's controls to its frame, and the station pages that have none.
#include "fiche_hexolar_mistrel_fixture.h"

#include <functional>

namespace {

// page is the page to fit; a negative one is a station page without a frame, for which the two
// frame sizes are not used.
struct Cas_Resize {
  std::string nom;
  std::int16_t page;
  std::int32_t largeur_cadre;
  std::int32_t hauteur_cadre;
  // Places the control before the fit and returns its size after it.
  std::function<void(Fenetre_Essai&)> placer;
  std::function<std::int32_t(Fenetre_Essai&)> mesurer;
  std::int32_t attendu;
};

class ResizeTest : public FicheAncienneTest, public testing::WithParamInterface<Cas_Resize> {};

TEST_P(ResizeTest, ThePageFitsItsFrame) {
  const Cas_Resize& cas = GetParam();
  Programme(Programme_Fiche::Mistrel);
  // The negative pages have no frame to index, so the sizing is skipped for them.
  if (cas.page >= 0) {
    fenetre->fiche(cas.page).Width(cas.largeur_cadre);
    fenetre->fiche(cas.page).Height(cas.hauteur_cadre);
  }
  cas.placer(*fenetre);
  // The case is const, so the call gets a variable of its own.
  std::int16_t page = cas.page;
  sheet->fiche_resize(page);
  EXPECT_EQ(cas.mesurer(*fenetre), cas.attendu);
}

// A combo of page 0 at the left 1200, 3000 wide.
void Combo(Fenetre_Essai& f) {
  // In the wide frame the fit gives 6000 - 1200 - 400 = 4400. In the frame of 1800 the same sum
  // would leave just 200, and the width stays at 3000.
  f.fiche_combo(0).Left(1200);
  f.fiche_combo(0).Width(3000);
}
std::int32_t Largeur_Combo(Fenetre_Essai& f) { return f.fiche_combo(0).Width(); }

void Recherche(Fenetre_Essai& f) {
  // At 3501 the fit leaves 200 on the right: 3501 - 300 - 200 = 3001. At 3500 the width is not
  // touched.
  f.rech_Combo(0).Left(300);
  f.rech_Combo(0).Width(2000);
}
std::int32_t Largeur_Recherche(Fenetre_Essai& f) { return f.rech_Combo(0).Width(); }

void Image(Fenetre_Essai& f) {
  // A margin of 100 remains: 6000 - 800 - 100 = 5100. With a width of 850 or a height of 650 the
  // result would be -50, so the old size is kept.
  f.fiche_dessin_fond->Move(800, 600, 2500, 2000);
}
std::int32_t Largeur_Image(Fenetre_Essai& f) { return f.fiche_dessin_fond->Width(); }
std::int32_t Hauteur_Image(Fenetre_Essai& f) { return f.fiche_dessin_fond->Height(); }

void Grille(Fenetre_Essai& f) {
  // The grid leaves room for the total's 300 and a gap of 100: 5000 - 1000 - 300 - 100 = 3600. In
  // a frame 1200 high that would be -200, and the grid keeps its 2000.
  f.vaSpread1->Move(100, 1000, 3000, 2000);
  f.detail_total->Height(300);
}
std::int32_t Hauteur_Grille(Fenetre_Essai& f) { return f.vaSpread1->Height(); }

// The last two cases measure a combo of page 0, which must keep its 3000 when the page is a
// station page.
INSTANTIATE_TEST_SUITE_P(
    Pages, ResizeTest,
    testing::Values(
        Cas_Resize{"GeneralPageWideFrameKeeps400Twips", 0, 6000, 5000, Combo, Largeur_Combo, 4400},
        Cas_Resize{"GeneralPageNarrowFrameKeepsTheWidth", 0, 1800, 5000, Combo, Largeur_Combo, 3000},
        Cas_Resize{"SearchPageAt3500KeepsTheWidth", 3, 3500, 5000, Recherche, Largeur_Recherche, 2000},
        Cas_Resize{"SearchPageAt3501Fits", 3, 3501, 5000, Recherche, Largeur_Recherche, 3001},
        Cas_Resize{"PicturePageFits", 1, 6000, 5000, Image, Largeur_Image, 5100},
        Cas_Resize{"PicturePageTooNarrowKeepsTheWidth", 1, 850, 5000, Image, Largeur_Image, 2500},
        Cas_Resize{"PicturePageTooLowKeepsTheHeight", 1, 6000, 650, Image, Hauteur_Image, 2000},
        Cas_Resize{"DetailPageFitsTheGridOverItsTotal", 4, 6000, 5000, Grille, Hauteur_Grille, 3600},
        Cas_Resize{"DetailPageTooLowKeepsTheGridsHeight", 4, 6000, 1200, Grille, Hauteur_Grille, 2000},
        Cas_Resize{"FrequencyStationPageHasNothingToFit", -1, 0, 0, Combo, Largeur_Combo, 3000},
        Cas_Resize{"MonthlyStationPageHasNothingToFit", -2, 0, 0, Combo, Largeur_Combo, 3000}),
    [](const auto& cas) { return cas.param.nom; });

TEST_F(FicheAncienneTest, WideningTheDetailPageScalesTheColumnsAndNarrowingScalesThemBack) {
  Programme(Programme_Fiche::Hexolar);
  platform::ui::Grid& grille = *fenetre->vaSpread1;
  grille.Move(100, 500, 6000, 2000);
  grille.MaxCols(2);
  grille.ColWidth(1, 1000);
  grille.ColWidth(2, 2000);
  // The grid starts 6000 wide; with 100 on either side this frame gives it 9200 - 200 = 9000.
  fenetre->fiche(4).Move(0, 0, 9200, 4000);
  std::int16_t page = 4;
  sheet->fiche_resize(page);
  // The column checks rest on this width: 9000 / 6000 is a factor of 1.5, which takes 1000 and
  // 2000 to 1500 and 3000.
  ASSERT_EQ(grille.Width(), 9000);
  EXPECT_EQ(grille.ColWidth(1), 1500);
  EXPECT_EQ(grille.ColWidth(2), 3000);
  // The total follows the grid's new bottom edge at a distance of 100.
  EXPECT_EQ(fenetre->detail_total->Top(), grille.Top() + grille.Height() + 100);
  // This brings the grid back to 6000, and the factor of 6000 / 9000 restores the first column
  // widths exactly.
  fenetre->fiche(4).Width(6200);
  sheet->fiche_resize(page);
  EXPECT_EQ(grille.ColWidth(1), 1000);
  EXPECT_EQ(grille.ColWidth(2), 2000);
}

TEST_F(FicheAncienneTest, APageOutsideTheSheetShowsTheResizeBox) {
  Programme(Programme_Fiche::Hexolar);
  // Page 7 matches none of the sheet's pages; the box has to be announced before the call that
  // shows it.
  boxes.ExpectBox("Err: Gestion_Commune / fiche_resize / CP 01");
  std::int16_t page = 7;
  sheet->fiche_resize(page);
}

}  // namespace
