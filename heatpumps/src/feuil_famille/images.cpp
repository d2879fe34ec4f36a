// The family's picture: chosen in the image chooser (window 4), shown stretched or at its
// natural size, or taken away.
#include "heatpumps/feuil_famille.h"

#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "recordsheet/dessin_fiche.h"

namespace {

using platform::vb::Variant;

}  // namespace

// The picture's change shows the family again: a field typed there is saved first.
void Feuil_Famille::Toolbar_dessin_ButtonClick(Button& bouton) {
  Saisie_En_Cours_Valider();
  CLS_Bib_ouverture& bib = Magasin();
  const std::int16_t image = Propriete_Image_Derniere(bib);
  if (image == 0) {
    platform::app::MsgBox("Aucune image ne peut être associée à ce catalogue", platform::app::Buttons::OK,
                          platform::app::Icon::Information, platform::app::Identity().title);
    return;
  }
  const std::string& cle = bouton.Key();
  Variant valeur;
  if (cle == "selection") {
    const std::string choisie = Image_Choisir();
    if (choisie.empty()) return;
    valeur = Variant(choisie);
  } else if (cle == "stretch") {
    Image_Etirer(*fiche_dessin, *fiche_dessin_fond, bouton.Value() == platform::ui::tbrPressed);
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
