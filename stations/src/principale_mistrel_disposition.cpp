// Mistrel's layout: the template's, on a window at least as wide as its toolbar and 3000
// twips; in record-sheet mode the station pages take the place of the record-sheet pages.
// The import's button stands before the toolbar, as the template places it, clear of the
// status bar whose text tells the import's progress. The monthly grid, larger than its page,
// is cut to it and comes back to its design size when the page grows; no place goes above or
// left of its page.
#include "stations/principale_mistrel.h"

#include "platform/ui/idle.h"

#include <algorithm>
#include <memory>

bool principale_mistrel::Disposition_Permise(CLS_Fenetre& entree) {
  const std::int32_t limite = Toolbar_principale.Width() + 3000;
  if (entree.Largeur() >= limite) return true;
  entree.Largeur(limite);
  // The toolbar fits its buttons and may be wider than the window's minimum allows for:
  // the minimum follows it, and the window is widened back to a width that is laid out,
  // once the resize under way is done.
  if (entree.minilargeur() < limite) {
    entree.minilargeur(limite);
    platform::ui::CallWhenIdle([fenetre = std::weak_ptr<const int>(vivante_), entree = entree.weak_from_this()] {
      const std::shared_ptr<CLS_Fenetre> e = entree.lock();
      if (!fenetre.expired() && e != nullptr) e->MaJ_Dimensions();
    });
  }
  return false;
}

void principale_mistrel::Resize_base(std::int16_t& Index, std::int32_t& Left, std::int32_t& Top, std::int32_t& Width,
                                     std::int32_t& Height) {
  principale::Resize_base(Index, Left, Top, Width, Height);
  if (Mode_Affichage_Lu(Index) == Affichage_Fiche) Pages_Station_Disposer();
}

void principale_mistrel::Pages_Station_Disposer() {
  for (platform::ui::Frame* page : DETAIL.Elements()) {
    page->Move(onglet->Left() + 100, onglet->Top() + 400, std::max(0, onglet->Width() - 200),
               std::max(0, onglet->Height() - 600));
  }
  const platform::ui::Frame& frequences = DETAIL(1);
  for (std::int16_t k = 0; k < 2; ++k) {
    platform::ui::Grid& grille = vaSpread2(k);
    grille.Top((k + 1) * frequences.Height() / 3);
    grille.Width(std::max(0, frequences.Width() - 400));
    grille.Left((frequences.Width() - grille.Width()) / 2);
  }
  const platform::ui::Frame& mois = DETAIL(2);
  vaSpread3->Width(std::min(taille_mensuelle_.first, mois.Width()));
  vaSpread3->Top(std::max(0, (frequences.Height() + 200 - taille_mensuelle_.second) / 2));
  vaSpread3->Height(std::min(taille_mensuelle_.second, std::max(0, mois.Height() - vaSpread3->Top())));
  vaSpread3->Left((mois.Width() - vaSpread3->Width()) / 2);
}
