// The pictures of the program's resources that the load puts on the controls.
#include "mainwindow/principale.h"

namespace {

using platform::ui::LoadResPicture;
using platform::ui::vbResCursor;
using platform::ui::vbResIcon;

void Images_Remplir(platform::ui::ImageList& liste, std::initializer_list<int> icones) {
  for (int icone : icones) liste.ListImages().Add(LoadResPicture(icone, vbResIcon));
}

}  // namespace

void principale::Images_Placer() {
  Images_Remplir(ImageList3, {55, 56, 600, 2, 10, 40, 60, 55, 56, 22});
  c_aide(0).Picture(LoadResPicture(70, vbResIcon));
  c_aide(1).Picture(LoadResPicture(1001, vbResIcon));
  c_saisie(0).Picture(LoadResPicture(41, vbResIcon));
  c_saisie(1).Picture(LoadResPicture(42, vbResIcon));
  for (platform::ui::Button3D* bouton : saisie_c.Elements()) {
    bouton->MousePointer(platform::ui::vbCustom);
    bouton->MouseIcon(LoadResPicture(110, vbResCursor));
  }
  saisie_c(1).Picture(LoadResPicture(1000, vbResIcon));
  saisie_c(2).Picture(LoadResPicture(42, vbResIcon));
  saisie_c(3).Picture(LoadResPicture(41, vbResIcon));
  Toolbar_principale.ImageList(&ImageList3);
  Images_Remplir(ImageList1(2), {70, 50, 37, 36, 80, 81, 82, 1000, 1001, 1002, 35, 60, 701, 702, 606, 95});
  fiche_rech_c(0).Picture(LoadResPicture(45, vbResIcon));
  fiche_rech_c(1).Picture(LoadResPicture(45, vbResIcon));
  fond_saisie.MousePointer(platform::ui::vbCustom);
  fond_saisie.MouseIcon(LoadResPicture(105, vbResCursor));
  for (platform::ui::Toolbar* barre : {Toolbar_dessin.get(), Toolbar_details.get(), &Toolbar_reseau(0),
                                       &Toolbar_reseau(1)}) {
    barre->ImageList(&ImageList1(2));
  }
}
