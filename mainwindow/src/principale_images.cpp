// The pictures of the program's resources that the load puts on the controls, as the
// window's design lists them.
#include "mainwindow/principale.h"

#include <stdexcept>

namespace {

using platform::ui::LoadResPicture;

// Gives the picture to the control when it is a T and returns false otherwise, so calls for
// several classes can be chained.
template <class T>
bool Image_Mettre(platform::ui::Member& membre, const platform::ui::Picture& image) {
  auto* genre = dynamic_cast<T*>(&membre);
  if (genre != nullptr) genre->Picture(image);
  return genre != nullptr;
}

}  // namespace

// Works through the design's three tables in order: image lists are filled first, then controls
// get their icon or cursor, and toolbars are bound last, to lists already filled. A missing image
// list or control throws.
void principale::Images_Placer() {
  for (const Dessin_Fenetre::Liste_Images& liste : dessin_.listes_images) {
    auto* images = Find<platform::ui::ImageList>(liste.nom, liste.index);
    if (images == nullptr) throw std::logic_error("the design names no image list " + liste.nom);
    for (std::int16_t icone : liste.icones) images->ListImages().Add(LoadResPicture(icone, platform::ui::vbResIcon));
  }
  for (const Dessin_Fenetre::Image& image : dessin_.images) {
    platform::ui::Member* membre = Find(image.nom, image.index);
    if (membre == nullptr) throw std::logic_error("the design names no control " + image.nom);
    // A cursor entry needs a true Control: the reference cast throws std::bad_cast for another
    // kind of member.
    if (image.curseur) {
      auto& controle = dynamic_cast<platform::ui::Control&>(*membre);
      controle.MousePointer(platform::ui::vbCustom);
      controle.MouseIcon(LoadResPicture(image.ressource, platform::ui::vbResCursor));
      continue;
    }
    const platform::ui::Picture icone = LoadResPicture(image.ressource, platform::ui::vbResIcon);
    // The || chain stops at the first class that fits; a member of none of the three is left
    // without a picture, and no error is raised.
    static_cast<void>(Image_Mettre<platform::ui::CommandButton>(*membre, icone) ||
                      Image_Mettre<platform::ui::Button3D>(*membre, icone) ||
                      Image_Mettre<platform::ui::Image>(*membre, icone));
  }
  for (const Dessin_Fenetre::Barre& barre : dessin_.barres) {
    // An empty name means a toolbar without pictures.
    if (barre.images.empty()) continue;
    Find<platform::ui::Toolbar>(barre.nom, barre.index)
        ->ImageList(Find<platform::ui::ImageList>(barre.images, barre.images_index));
  }
}
