// Where a window of the table stands: the remembered geometry applied to the form, and the
// form's geometry recorded, both kept on the screen and above the entry's minimum size.

#include "framework/cls_fenetre.h"

#include "framework/cls_programme.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "platform/vb/conversion.h"

#include <algorithm>

namespace {

// Less than this much of a window on the screen, and it is brought back to the edge.
constexpr std::int32_t kMarge = 500;

std::int32_t Moitie(std::int32_t longueur) {
  return static_cast<std::int32_t>(platform::vb::RoundHalfEven(longueur / 2.0));
}

bool Hors_Ecran(std::int32_t position, std::int32_t longueur, std::int32_t ecran) {
  return longueur + position < kMarge || position > ecran - kMarge;
}

// A window placed is whole on the screen: no larger than it, unless its minimum is, and
// brought in from any edge it would cross.
void Sur_Ecran(std::int32_t& position, std::int32_t& longueur, std::int32_t minimum, std::int32_t ecran) {
  longueur = std::max(std::min(longueur, ecran), minimum);
  position = std::max(0, std::min(position, ecran - longueur));
}

}  // namespace

void CLS_Fenetre::Dimensionne() {
  if (FeuilleVB() == nullptr || feuille_->WindowState() != platform::ui::vbNormal) return;
  const std::int32_t ecran_largeur = platform::ui::Screen::Width();
  const std::int32_t ecran_hauteur = platform::ui::Screen::Height();
  if (x_ == 0 && largeur_ == 0 && y_ == 0 && hauteur_ == 0) {
    largeur_ = feuille_->Width();
    hauteur_ = feuille_->Height();
    x_ = Moitie(ecran_largeur - largeur_);
    y_ = Moitie(ecran_hauteur - hauteur_);
  }
  if (utilisation_ == Fenetre_Dialogue) {
    Centre_Dialogue(*feuille_);
    return;
  }
  largeur_ = std::max(largeur_, mini_largeur_);
  hauteur_ = std::max(hauteur_, mini_hauteur_);
  if (largeur_ + x_ < kMarge) x_ = 0;
  if (hauteur_ + y_ < kMarge) y_ = 0;
  if (x_ > ecran_largeur - kMarge) x_ = 0;
  if (y_ > ecran_hauteur - kMarge) y_ = 0;
  Sur_Ecran(x_, largeur_, mini_largeur_, ecran_largeur);
  Sur_Ecran(y_, hauteur_, mini_hauteur_, ecran_hauteur);

  occupee_ = true;
  if (feuille_->BorderStyle() != platform::ui::vbFixedSingle) {
    feuille_->Move(x_, y_, largeur_, hauteur_);
  } else {
    feuille_->Move(x_, y_, feuille_->Width(), feuille_->Height());
  }
  occupee_ = false;
}

// Over the window the dialog was opened from, else over the screen; the entry's own
// geometry is left as it is.
void CLS_Fenetre::Centre_Dialogue(platform::ui::Form& feuille) const {
  const CLS_Programme* programme = Programme_Existant();
  const CLS_Fenetre* origine = programme && precedente_ > 0 ? programme->fenetre(precedente_) : nullptr;
  std::int32_t gauche = 0;
  std::int32_t haut = 0;
  if (origine != nullptr && origine->chargee() && origine->FeuilleVB() != nullptr) {
    gauche = Moitie(origine->Largeur() - feuille.Width()) + origine->FeuilleVB()->Left();
    haut = Moitie(origine->Hauteur() - feuille.Height()) + origine->FeuilleVB()->Top();
  } else {
    gauche = Moitie(platform::ui::Screen::Width() - feuille.Width());
    haut = Moitie(platform::ui::Screen::Height() - feuille.Height());
  }
  feuille.Move(gauche, haut, feuille.Width(), feuille.Height());
}

bool CLS_Fenetre::MaJ_Dimensions() {
  if (occupee_) return true;
  if (feuille_ == nullptr || !chargee_) return false;
  if (feuille_->WindowState() == platform::ui::vbNormal) {
    const std::int32_t ecran_largeur = platform::ui::Screen::Width();
    const std::int32_t ecran_hauteur = platform::ui::Screen::Height();
    const std::int32_t gauche = feuille_->Left();
    const std::int32_t haut = feuille_->Top();
    const std::int32_t largeur = feuille_->Width();
    const std::int32_t hauteur = feuille_->Height();
    bool corrigee = false;
    const auto corrige = [&corrigee](std::int32_t valeur) {
      corrigee = true;
      return valeur;
    };
    x_ = Hors_Ecran(gauche, largeur, ecran_largeur) ? corrige(0) : gauche;
    y_ = Hors_Ecran(haut, hauteur, ecran_hauteur) ? corrige(0) : haut;
    largeur_ = largeur < mini_largeur_ ? corrige(mini_largeur_) : largeur;
    hauteur_ = hauteur < mini_hauteur_ ? corrige(mini_hauteur_) : hauteur;
    if (corrigee) {
      Dimensionne();
      return false;
    }
  } else {
    // The place it comes back to, in the normal state and at the next start.
    const platform::ui::Form::Place normale = feuille_->NormalPlace();
    if (normale.width > 0 && normale.height > 0) {
      x_ = normale.left;
      y_ = normale.top;
      largeur_ = normale.width;
      hauteur_ = normale.height;
    }
  }
  etat_ = feuille_->WindowState();
  return true;
}
