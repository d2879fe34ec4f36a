// Mistrel's first activation heads its station grids; its family tree opens a study's
// catalogue folded.
#include "stations/principale_mistrel.h"

#include "framework/cls_programme.h"
#include "platform/vb/conversion.h"

namespace {

constexpr std::int16_t Parametre_Titre = 15;

}  // namespace

void principale_mistrel::Activation_Programme() {
  for (platform::ui::Grid* grille : vaSpread2.Elements()) {
    grille->Row(0);
    grille->Col(0);
    grille->Text("Temp. Ext");
    grille->Row(1);
    grille->Col(0);
    grille->Text("Nb jours");
  }
}

void principale_mistrel::affiche_bibli(std::int16_t& pane) {
  CLS_Bib_ouverture* magasin = Bib_Ouverte[static_cast<std::size_t>(pane)].get();
  if (magasin == nullptr) return;
  bool deplie = (Programme().Option_general() & 2) == 2;
  std::string etiquette_catalogue;
  magasin->Arbre_Chemise_affiche(TreeView1(pane), "", nullptr, 0, true, deplie, etiquette_catalogue);
  platform::ui::Frame& cadre = fond(pane);
  cadre.Caption(platform::vb::CStr(magasin->Parametrage_get(Parametre_Titre, 0)));
  cadre.ToolTipText(magasin->fichier_stockage());
  cadre.Tag(cadre.Caption());
}
