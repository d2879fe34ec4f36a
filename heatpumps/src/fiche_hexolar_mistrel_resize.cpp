// The resize of the older lineage's sheet: page 0 keeps 400 twips on the right, a size
// that would fall below 0 is not applied, and the station pages have nothing to fit.
#include "heatpumps/fiche_hexolar_mistrel.h"

#include <cmath>

namespace {

constexpr std::int16_t Page_Generale = 0;
constexpr std::int16_t Page_Image = 1;
constexpr std::int16_t Page_Details = 4;

std::int32_t Twips(float valeur) { return static_cast<std::int32_t>(std::lround(valeur)); }

// The field ends 400 twips before the frame's edge when it has more than 700 twips from its left.
void Elargir(platform::ui::Control& champ, float W) {
  const auto gauche = static_cast<float>(champ.Left());
  if (W - gauche - 200 > 500) champ.Width(Twips(W - gauche - 400));
}

}  // namespace

void Fiche_Hexolar_Mistrel::fiche_resize(std::int16_t& page) {
  if (page == -1 || page == -2) return;
  if (page != Page_Generale && page != Page_Image && page != Page_Details) {
    Fiche::fiche_resize(page);
    return;
  }
  const platform::ui::Frame& cadre = c_.fiche(page);
  const auto W = static_cast<float>(cadre.Width());
  const auto H = static_cast<float>(cadre.Height());
  switch (page) {
    case Page_Generale: {
      for (platform::ui::ComboBox* combo : c_.fiche_combo.Elements()) Elargir(*combo, W);
      const std::int32_t x2 = Twips(W - 200);
      for (platform::ui::Line* ligne : c_.Line1.Elements()) ligne->X2(x2);
      if (c_.Saisie1.Exists(2)) Elargir(c_.Saisie1(2), W);
      Elargir(c_.fiche_text, W);
      break;
    }
    case Page_Image: {
      platform::ui::PictureBox& fond = c_.fiche_dessin_fond;
      const float largeur = W - static_cast<float>(fond.Left()) - 100;
      const float hauteur = H - static_cast<float>(fond.Top()) - 100;
      if (largeur >= 0) fond.Width(Twips(largeur));
      if (hauteur >= 0) fond.Height(Twips(hauteur));
      break;
    }
    default: {
      // The template's fit, but a frame too low for the grid leaves the grid its height.
      platform::ui::Grid& grille = c_.vaSpread1;
      platform::ui::Label& total = c_.detail_total;
      const std::int32_t hauteur = grille.Height();
      const bool trop_basse =
          H - static_cast<float>(grille.Top()) - 100 - static_cast<float>(total.Height()) < 0;
      Fiche::fiche_resize(page);
      if (trop_basse) {
        grille.Height(hauteur);
        total.Top(grille.Top() + hauteur + 100);
      }
      break;
    }
  }
}
