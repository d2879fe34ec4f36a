// The family's picture: chosen in the image chooser (window 4), shown stretched or at its
// natural size, or taken away.
#include "heatpumps/feuil_famille.h"

#include "catalogue/type_propriete.h"
#include "framework/cls_programme.h"
#include "framework/commande_image.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/files/paths.h"
#include "platform/vb/conversion.h"

namespace {

using platform::vb::Variant;

constexpr std::int16_t kChoix_Image = 4;

}  // namespace

void Feuil_Famille::Toolbar_dessin_ButtonClick(Button& bouton) {
  CLS_Bib_ouverture& bib = Magasin();
  std::int16_t image = 0;
  for (std::int16_t p = 1; p <= bib.Propriete_Nombre(); ++p) {
    if (bib.Propriete_type(p) == Type_Image) image = p;
  }
  if (image == 0) {
    platform::app::MsgBox("Aucune image ne peut être associée à ce catalogue", platform::app::Buttons::OK,
                          platform::app::Icon::Information, platform::app::Identity().title);
    return;
  }
  const std::string& cle = bouton.Key();
  Variant valeur;
  if (cle == "selection") {
    CLS_Fenetre* choix = Programme().fenetre(kChoix_Image);
    if (choix == nullptr) return;
    choix->Commande(Variant(Commande_Image::Demande(platform::files::CurDir() + "\\", "*.BMP")));
    choix->Ouvrir(true);
    const std::string reponse = platform::vb::CStr(choix->Commande());
    if (reponse.empty()) return;
    valeur = Variant(Commande_Image::Fichier_Lu(reponse));
  } else if (cle == "stretch") {
    const bool etire = bouton.Value() == platform::ui::tbrPressed;
    fiche_dessin->Stretch(etire);
    if (etire) {
      fiche_dessin->Width(fiche_dessin_fond->Width() - 50);
      fiche_dessin->Height(fiche_dessin_fond->Height() - 50);
    }
    return;
  } else if (cle == "efface") {
    valeur = Variant(std::string());
  } else {
    return;
  }
  if (Enregistrement_Affiche() <= 0) return;
  Avant_Modification();
  if (bib.Element_Sauve(Variant(famille_), image, valeur, nullptr, 0)) Famille_Affiche(famille_);
}
