// The mouse over a family tree: the right button opens the context menu, the right edge
// of the tree is a splitter that widens or narrows it.
#include "mainwindow/principale.h"

#include "framework/cls_programme.h"
#include "platform/vb/conversion.h"

#include <cmath>

namespace {

// Turns mouse positions over a tree into either a popup position or a new tree width. A drag is
// followed from one move to the next: Position_Souris keeps the last point, and the difference is
// added to the width. This constant is the depth of the sensitive band at the right edge, in the
// tree's own units.
constexpr std::int32_t Zone_Bord = 1000;
constexpr std::int32_t Largeur_Minimale = 1000;
constexpr int Curseur_Separation = 101;

}  // namespace

void principale::TreeView1_MouseDown(std::int16_t Index, std::int16_t Button, std::int16_t, float x, float y) {
  CLS_Bib_ouverture* magasin = Bib_Ouverte[static_cast<std::size_t>(Index)].get();
  if (Button != platform::ui::vbRightButton || magasin == nullptr) return;
  const platform::ui::Frame& cadre = fond(Index);
  const platform::ui::TreeView& arbre = TreeView1(Index);
  // The mouse position is relative to the tree, which lies inside the pane's frame, so both
  // offsets are added: 120 + 60 + 300 gives 480.
  const auto X = static_cast<std::int32_t>(std::lround(static_cast<float>(cadre.Left() + arbre.Left()) + x));
  const auto Y = static_cast<std::int32_t>(std::lround(static_cast<float>(cadre.Top() + arbre.Top()) + y));
  Menu_Contextuel_Affiche(Index, X, Y, *magasin);
}

void principale::TreeView1_MouseMove(std::int16_t Index, std::int16_t Button, std::int16_t, float x, float y) {
  platform::ui::TreeView& arbre = TreeView1(Index);
  const std::int16_t mode = Mode_Affichage_Lu(Index);
  // Only the record sheet and table displays have the splitter; elsewhere the pointer goes back to
  // default and no position is recorded.
  if (mode != Affichage_Fiche && mode != Affichage_Tableau) {
    if (arbre.MousePointer() != platform::ui::vbDefault) arbre.MousePointer(platform::ui::vbDefault);
    return;
  }
  const bool bord = x > static_cast<float>(arbre.Width() - Zone_Bord);
  if (!bord) {
    if (arbre.MousePointer() != platform::ui::vbDefault) arbre.MousePointer(platform::ui::vbDefault);
  } else if (arbre.MousePointer() != platform::ui::vbCustom) {
    arbre.MouseIcon(platform::ui::LoadResPicture(Curseur_Separation, platform::ui::vbResCursor));
    arbre.MousePointer(platform::ui::vbCustom);
  }
  if (bord && Button != 0) {
    // With a width of 3000, going from x = 2900 to 3050 asks for 3150; a result under 1000 is held
    // at 1000.
    const float voulue = static_cast<float>(arbre.Width()) + x - Position_Souris[2];
    const std::int32_t largeur =
        voulue <= static_cast<float>(Largeur_Minimale) ? Largeur_Minimale : static_cast<std::int32_t>(std::lround(voulue));
    const std::string texte = platform::vb::CStr(platform::vb::Variant(largeur));
    arbre.Width(largeur);
    // The Tag keeps the chosen width as text, and is set before Form_Resize lays the window out
    // again.
    arbre.Tag(texte);
    Programme().Parametre_Set(Index == 0 ? 6 : 7, texte);
    Form_Resize();
  }
  Position_Souris[2] = x;
  Position_Souris[3] = y;
}
