// The fields of one page of the record sheet follow the width of their frame, by the rules
// of the sheet's lineage.
#include "recordsheet/fiche.h"

#include "platform/app/interaction.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Rounds to the nearest twip, halves away from zero, instead of cutting the fraction off as a
// plain cast would.
std::int32_t Twips(float valeur) { return static_cast<std::int32_t>(std::lround(valeur)); }

// On the pages 3, 5 and 6 the fields end 200 twips before the frame's edge.
template <class T>
void Elargir(const platform::ui::Frame& page, std::initializer_list<T*> controles) {
  // A frame of 3500 twips or less leaves the widths as they were. In a frame 5000 wide, a control
  // at Left 1500 becomes 5000 - 1500 - 200 = 3300 wide.
  if (page.Width() <= 3500) return;
  for (T* controle : controles) controle->Width(page.Width() - controle->Left() - 200);
}

}  // namespace

// Lays out the one page named, from the frame's current size. Pages 0 to 6 are accepted, and a
// page without a case of its own, such as 2, passes through unchanged.
void Fiche::fiche_resize(std::int16_t& page) {
  if (page < 0 || page > 6) {
    platform::app::MsgBox("Err: Gestion_Commune / fiche_resize / CP 01");
    return;
  }
  const Regles_Ajustement regles = Ajustement();
  // A size below 0 is applied unless the lineage leaves the control as it is.
  const auto applicable = [&regles](float taille) { return taille >= 0 || !regles.taille_negative_laissee; };
  // Read only after the range check above, since the page number is the index into the frames.
  const platform::ui::Frame& cadre = c_.fiche(page);
  const auto W = static_cast<float>(cadre.Width());
  const auto H = static_cast<float>(cadre.Height());
  switch (page) {
    case 0: {
      for (platform::ui::ComboBox* combo : c_.fiche_combo.Elements()) {
        const auto gauche = static_cast<float>(combo->Left());
        // The test keeps a fixed 200 margin while the width uses the lineage's own, so
        // marge_combos changes the size but not which combos are resized. With W 4000 and Left
        // 1200, 2600 is over 500 and the width becomes 2800 less marge_combos.
        if (W - gauche - 200 > 500) combo->Width(Twips(W - gauche - regles.marge_combos));
      }
      const std::int32_t x2 = Twips(W - 200);
      for (platform::ui::Line* ligne : c_.Line1.Elements()) ligne->X2(x2);
      std::vector<platform::ui::Control*> champs{&c_.fiche_text};
      // Element 2 of the array may be absent, so it is asked for before it is addressed.
      if (c_.Saisie1.Exists(2)) champs.insert(champs.begin(), &c_.Saisie1(2));
      for (platform::ui::Control* champ : champs) {
        const auto gauche = static_cast<float>(champ->Left());
        // The test takes off 200 but the width takes off 400: with W 4000 and Left 1000, 2800
        // passes and the field becomes 2600 wide. The narrowest width set here is therefore just
        // over 300.
        if (W - 200 - gauche > 500) champ->Width(Twips(W - 400 - gauche));
      }
      break;
    }
    case 1: {
      platform::ui::PictureBox& fond = c_.fiche_dessin_fond;
      const float largeur = W - static_cast<float>(fond.Left()) - 100;
      const float hauteur = H - static_cast<float>(fond.Top()) - 100;
      // Width and height are judged apart, so a frame too low for the picture can still change its
      // width.
      if (applicable(largeur)) fond.Width(Twips(largeur));
      if (applicable(hauteur)) fond.Height(Twips(hauteur));
      break;
    }
    case 3:
      Elargir<platform::ui::Control>(cadre, {&c_.rech_Combo(0), &c_.rech_Combo(1), &c_.rech_ss(2), &c_.rech_ss(3)});
      break;
    case 4: {
      platform::ui::Grid& grille = c_.vaSpread1;
      platform::ui::Label& total = c_.detail_total;
      // The width before the change must be read first: the columns are scaled by new width over
      // old.
      const auto avant = static_cast<float>(grille.Width());
      const float largeur = W - static_cast<float>(grille.Left()) - 100;
      if (largeur > 0) grille.Width(Twips(largeur));
      const float hauteur = H - static_cast<float>(grille.Top()) - 100 - static_cast<float>(total.Height());
      // A negative height gets here only when the lineage does not leave such sizes alone, and it
      // is then brought up to 0.
      if (applicable(hauteur)) grille.Height(std::max(0, Twips(hauteur)));
      // A grid that had no width gives no ratio, and dividing by it would spoil the column widths.
      if (avant > 0) {
        const float rapport = static_cast<float>(grille.Width()) / avant;
        for (std::int32_t c = 1; c <= grille.MaxCols(); ++c) {
          // A grid going from 4000 to 5000 turns a column of 800 into 1000. Each column is rounded
          // by itself, so the sum can drift a few twips over repeated resizes.
          grille.ColWidth(c, Twips(static_cast<float>(grille.ColWidth(c)) * rapport));
        }
      }
      // The total follows the grid's final size, so it is placed last. With H 3000, grid Top 200
      // and a total 300 high, the grid gets 2400 and the total starts at 2700, ending at the
      // frame's edge.
      total.Width(grille.Width());
      total.Top(grille.Top() + grille.Height() + 100);
      total.Left(grille.Left());
      break;
    }
    case 5:
      Elargir<platform::ui::Control>(cadre, {&c_.param_Combo(0), &c_.param_Combo(1)});
      break;
    case 6:
      Elargir<platform::ui::Control>(cadre, {&c_.divers1_combo(0), &c_.divers1_combo(1)});
      break;
    default:
      break;
  }
}
