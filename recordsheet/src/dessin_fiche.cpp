/*
 * Finds the image property of a catalogue, asks for a bitmap file through a chooser window and
 * fits a picture to its frame.
 */
#include "recordsheet/dessin_fiche.h"

#include "catalogue/type_propriete.h"
#include "framework/cls_programme.h"
#include "framework/commande_image.h"
#include "platform/files/paths.h"
#include "platform/vb/conversion.h"

namespace {

constexpr std::int16_t kChoix_Image = 4;
constexpr std::int32_t kRetrait = 50;

}  // namespace

// The last match wins: with image properties 3 and 7 the result is 7, and with none it is 0.
std::int16_t Propriete_Image_Derniere(CLS_Bib_ouverture& bib) {
  std::int16_t image = 0;
  for (std::int16_t p = 1; p <= bib.Propriete_Nombre(); ++p) {
    if (bib.Propriete_type(p) == Type_Image) image = p;
  }
  return image;
}

std::string Image_Choisir() {
  CLS_Fenetre* choix = Programme().fenetre(kChoix_Image);
  if (choix == nullptr) return "";
  // Request and reply pass through the same Commande, so the request is set before opening and the
  // reply read after.
  choix->Commande(platform::vb::Variant(Commande_Image::Demande(platform::files::CurDir() + "\\", "*.BMP")));
  choix->Ouvrir(true);
  const std::string reponse = platform::vb::CStr(choix->Commande());
  return reponse.empty() ? "" : Commande_Image::Fichier_Lu(reponse);
}

void Image_Etirer(platform::ui::Image& image, const platform::ui::PictureBox& fond, bool etire) {
  image.Stretch(etire);
  if (!etire) return;
  image.Width(fond.Width() - kRetrait);
  image.Height(fond.Height() - kRetrait);
}
