// The family dialog's load, its activation on the request, its layout and its unload. The
// request is read at the first activation only: the dialog is activated again whenever a
// window it opened (the image chooser) closes, and must go on with the family it shows.
#include "heatpumps/feuil_famille.h"
#include "numeros.h"

#include "framework/cls_programme.h"
#include "framework/gestdde.h"
#include "framework/gestwin_barre_etat.h"
#include "heatpumps/commande_multiple.h"
#include "heatpumps/principale_hexolar.h"
#include "platform/app/interaction.h"
#include "platform/ui/picture.h"
#include "platform/vb/conversion.h"

#include <algorithm>

namespace {

using Familles::Entree;

// The main window's pictures of the buttons (1-based, separators skipped).
void Images_Donner(platform::ui::Toolbar& barre, platform::ui::ImageList& images,
                   std::initializer_list<std::pair<std::int16_t, std::int16_t>> boutons_images) {
  barre.ImageList(&images);
  for (const auto& [bouton, image] : boutons_images) {
    if (image <= images.ListImages().Count()) barre.Buttons()(bouton).Image(image);
  }
}

}  // namespace

principale_hexolar& Feuil_Famille::Principale() const { return Principale_Hexolar(); }

CLS_Bib_ouverture& Feuil_Famille::Magasin() const { return *Principale().Bib_Ouverte[0]; }

// The caption loads the form: it is given here rather than when the form is made.
void Feuil_Famille::Form_Load() {
  Caption("Famille");
  Entree().chargee(true);
  saisie_c(2).Picture(platform::ui::LoadResPicture(42, platform::ui::vbResIcon));
  saisie_c(3).Picture(platform::ui::LoadResPicture(41, platform::ui::vbResIcon));
  principale_hexolar& fenetre = Principale();
  Images_Donner(Toolbar_principale, fenetre.ImageList3, {{1, 9}, {2, 11}, {4, 4}, {5, 8}});
  Images_Donner(*Toolbar_dessin, fenetre.ImageList1(2), {{1, 11}, {2, 13}, {4, 14}, {5, 2}});
  demande_lue_ = false;
  instantane_ = Instantane::Aucun;
  confirme_ = false;
  saisie_modifiee_ = -1;
  etat_principal_ = fenetre.StatusBar1.Panels()(3).Text();
}

void Feuil_Famille::Form_Activate() {
  Entree().Ouvrir(false);
  if (demande_lue_) return;
  demande_lue_ = true;
  if (!Demande_Ouvrir()) {
    platform::app::MsgBox("");
    Entree().Fermer(true);
  }
}

bool Feuil_Famille::Demande_Ouvrir() {
  CLS_Bib_ouverture& bib = Magasin();
  std::int16_t table = 0;
  if (!bib.Fichier_Propriete_charge("FAMILLE", table)) return false;
  Fiche& services = *Principale().Fiche_Services;
  services.Fiche_Combo_init(fiche_combo, bib);
  services.Saisie_Champs_init(Saisie1, bib);
  services.Fiche_Check_init(Fiche_Check, bib);
  DTPicker1->Visible(Propriete_Existe(bib, Familles::Propriete_Date));
  const Commande_Multiple::Demande_Famille demande =
      Commande_Multiple::Lire_Demande_Famille(platform::vb::CStr(Entree().Commande()));
  element_ = demande.element;
  famille_ = demande.famille;
  if (GESTDDE::Champ_Nombre(bib.Element_Liste_Retourne(1, "|", 0, {}, 0, 0, {}, 0), "|") < 1) {
    Famille_Ajouter();
  }
  Famille_Affiche(famille_);
  return true;
}

void Feuil_Famille::Avant_Modification() {
  if (instantane_ != Instantane::Aucun) return;
  instantane_ = Principale().Dialogue_Memo("Modification des familles") ? Instantane::Pris : Instantane::Impossible;
}

void Feuil_Famille::Modifications_Abandonner() {
  // A field that loses the focus as the dialog goes saves nothing.
  saisie_modifiee_ = -1;
  if (instantane_ == Instantane::Pris) {
    principale_hexolar& fenetre = Principale();
    Magasin().Fichier_Memo_Abandonner(&fenetre.Toolbar_principale.Buttons()("annule"),
                                      &fenetre.Toolbar_principale.Buttons()("retablie"));
  } else if (instantane_ == Instantane::Impossible) {
    platform::app::MsgBox("L'annulation des modifications des familles est impossible : elles sont conservées.");
  }
}

void Feuil_Famille::Etat(std::int16_t niveau, const std::string& texte) {
  GESTWIN::Barre_Etat_Message(*this, niveau, texte);
}

// The frame and the picture panel follow the window; the frame stops over the status bar
// whatever the window's borders, so the inner area is measured.
void Feuil_Famille::Form_Resize() {
  Minimum_Largeur();
  if (!Entree().MaJ_Dimensions() || WindowState() == platform::ui::vbMinimized) return;
  const std::int32_t largeur = ScaleWidth();
  const std::int32_t hauteur = ScaleHeight();
  platform::ui::Frame& nature = fiche(0);
  Toolbar_principale.Left(std::max(0, largeur - Toolbar_principale.Width() - 200));
  nature.Height(std::max(0, hauteur - nature.Top() - 500));
  nature.Width(std::max(0, largeur - nature.Left() - 200));
  fiche_dessin_fond->Width(std::max(0, nature.Width() - fiche_dessin_fond->Left() - 100));
  fiche_dessin_fond->Height(std::max(0, nature.Height() - fiche_dessin_fond->Top() - 150));
}

void Feuil_Famille::Form_Unload(std::int16_t&) {
  // Leaving without "ok" puts the catalogue back as it was when the dialog opened: the
  // changes given up are not there to redo.
  if (!confirme_) Modifications_Abandonner();
  instantane_ = Instantane::Aucun;
  GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Information, etat_principal_);
  Entree().chargee(false);
}

// The dialog is never narrower than its title beside its toolbar needs, nor than the frame's
// fields beside the picture's toolbar and the picture.
void Feuil_Famille::Minimum_Largeur() {
  const std::int32_t bords = Width() - ScaleWidth();
  const std::int32_t titre = Lbl_titre.Left() + Lbl_titre.Width() + 200 + Toolbar_principale.Width() + 200;
  const std::int32_t dessin = std::max(Toolbar_dessin->Left() + Toolbar_dessin->Width(),
                                       fiche_dessin_fond->Left() + fiche_dessin->Width() + 100);
  const std::int32_t cadre = fiche(0).Left() + dessin + 100 + 200;
  CLS_Fenetre& entree = Entree();
  entree.minilargeur(std::max(entree.minilargeur(), std::max(titre, cadre) + bords));
}
