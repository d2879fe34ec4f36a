// The catalogue chooser's pictures, its tree of every offered catalogue, its display modes
// and its layout.
#include "dialogs/feuil_catalogue_select.h"
#include "dessin_fenetre.h"
#include "feuil_catalogue_select_outils.h"

#include "catalogue/cls_bib_ouverture.h"
#include "framework/drapeaux_programme.h"
#include "framework/focus_controle.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/ui/screen.h"

#include <algorithm>

namespace {

using platform::ui::LoadResPicture;
using platform::ui::vbResIcon;

// The store's node kinds in the order of their images, with the program's own picture for
// a catalogue that has none.
struct Icone {
  std::int32_t genre;
  int ressource;
};
constexpr Icone kIcones[] = {{2, 1000}, {3, 1001}, {1, 1002}, {4, 1002}, {5, 1002}};

// Resource pictures of a toolbar's buttons: button index, resource.
struct Image_Bouton {
  std::int16_t bouton;
  int ressource;
};
constexpr Image_Bouton kImages_Principale[] = {{3, 2}, {5, 10}, {4, 40}, {1, 60}};
constexpr Image_Bouton kImages_Affichage[] = {{1, 37}, {3, 45}, {6, 90}, {5, 91}};

template <std::size_t N>
void Images_Poser(platform::ui::Toolbar& barre, platform::ui::ImageList& images, const Image_Bouton (&dessins)[N]) {
  barre.ImageList(nullptr);
  images.ListImages().Clear();
  for (const Image_Bouton& dessin : dessins) images.ListImages().Add(LoadResPicture(dessin.ressource, vbResIcon));
  barre.ImageList(&images);
  for (std::int16_t k = 0; k < static_cast<std::int16_t>(N); ++k) barre.Buttons()(dessins[k].bouton).Image(k + 1);
}

}  // namespace

void feuil_catalogue_select::Affiche_icone() {
  Images_Poser(Toolbar_principale, ImageList1(2), kImages_Principale);
  Images_Poser(Toolbar_affichage, ImageList1(0), kImages_Affichage);
}

void feuil_catalogue_select::Affiche_icone_catalogue() {
  const platform::ui::Screen::HourglassPointer sablier;
  platform::app::Procedure([&] {
    platform::ui::ImageList& images = ImageList1(1);
    TreeView1.ImageList(nullptr);
    images.ListImages().Clear();
    platform::ui::ButtonCollection& boutons = Toolbar_affichage.Buttons();
    std::int16_t taille = 16;
    {
      const Chargement_Fiche_Garde chargement;
      if (boutons("grand").Value() == platform::ui::tbrPressed) {
        boutons("petit").Value(platform::ui::tbrUnpressed);
        taille = 32;
      } else {
        boutons("grand").Value(platform::ui::tbrUnpressed);
      }
    }
    images.ImageWidth(taille);
    images.ImageHeight(taille);

    const std::int16_t onglets = onglet.Tabs().Count();
    for (std::int16_t t = 1; t <= onglets; ++t) {
      Bib_Catalogue = Catalogue_Ouvrir(t);
      // A tab whose catalogue does not open keeps its place, so that the next tabs find
      // their pictures.
      for (const Icone icone : kIcones) {
        std::int32_t genre = icone.genre;
        const std::string fichier = Bib_Catalogue != nullptr ? Bib_Catalogue->Icone_Retourne(genre) : "";
        images.ListImages().Add(fichier.empty() ? LoadResPicture(icone.ressource, vbResIcon)
                                                : platform::ui::LoadPicture(fichier));
      }
    }
    if (images.ListImages().Count() == 0) images.ListImages().Add(LoadResPicture(1000, vbResIcon));
    TreeView1.ImageList(&images);

    // The first catalogue that opens starts the tree afresh, whichever its tab.
    {
      const Chargement_Fiche_Garde chargement;
      TreeView1.Nodes().Clear();
    }
    onglets_catalogues_.clear();
    for (std::int16_t t = 1; t <= onglets; ++t) {
      Base_ouvre(t);
      if (Bib_Catalogue == nullptr) continue;
      platform::ui::Node* racine = TreeView1.Nodes().Count() > 0 ? &TreeView1.Nodes()(1) : nullptr;
      bool en_une_fois = false;
      std::string etiquette = onglet.Tabs()(t).Tag();
      const std::string precedent = Cle_Dernier_Catalogue();
      Bib_Catalogue->Arbre_Chemise_affiche(TreeView1, "", racine, 0, false, en_une_fois, etiquette);
      Catalogue_Noter(t, precedent);
    }
  });
}

void feuil_catalogue_select::Liste_Actualise(std::int16_t mode) {
  if (Mode_Liste != 0) {
    TreeView1.Tag(platform::vb::CStr(platform::vb::Variant(TreeView1.Width())));
    ListView1.Visible(false);
  }
  Mode_Liste = mode;
  platform::ui::Button& tableau = Toolbar_affichage.Buttons()("Tableau");
  if (mode == 0) {
    Form_Resize();
    tableau.Value(platform::ui::tbrUnpressed);
    Focus_Donner(TreeView1);
    return;
  }
  if (Bib_Catalogue != nullptr) {
    Bib_Catalogue->Tableau_Creation(ListView1);
    tri_descendant_.clear();
    Bib_Catalogue->Tableau_Affiche(ListView1, "TOUS");
  }
  TreeView1.Width(std::max<std::int32_t>(0, static_cast<std::int32_t>(platform::vb::Val(TreeView1.Tag()))));
  ListView1.Top(TreeView1.Top());
  ListView1.Visible(true);
  Form_Resize();
  tableau.Value(platform::ui::tbrPressed);
  Focus_Donner(ListView1);
}

void feuil_catalogue_select::Toolbar_affichage_ButtonClick(platform::ui::Button& Button) {
  if (Chargement_Fiche) return;
  const std::string& cle = Button.Key();
  if (cle == "Tableau") {
    Liste_Actualise(Mode_Liste != 3 ? 3 : 0);
    Form_Resize();
  } else if (cle == "recherche") {
    const platform::ui::ListItem* rangee = ListView1.SelectedItem();
    if (rangee == nullptr) return;
    fond_saisie.Left(ListView1.Left() + 1000);
    fond_saisie.Top(ListView1.Top() + 2000);
    Saisie_init(1, static_cast<std::int16_t>(rangee->Index()));
  } else if (cle == "petit" || cle == "grand") {
    // The button pressed decides: small pictures are not kept large by an earlier choice.
    if (cle == "petit") Toolbar_affichage.Buttons()("grand").Value(platform::ui::tbrUnpressed);
    Affiche_icone_catalogue();
  } else {
    platform::app::MsgBox("Err");
  }
}

void feuil_catalogue_select::Form_Resize() {
  Minimum_Largeur();
  if (!catalogue_select::Entree().MaJ_Dimensions()) return;
  if (WindowState() == platform::ui::vbMinimized) return;
  const std::int32_t largeur = Width();
  const std::int32_t hauteur = Height();
  const std::int32_t barre = Toolbar_principale.Width();
  if (largeur - 200 - barre <= 2000) {
    Width(barre + 2500);
    return;
  }
  Toolbar_principale.Left(largeur - 200 - barre);
  // The search panel stays inside the window, above the status bar.
  fond_saisie.Left(std::max(0, std::min(fond_saisie.Left(), ScaleWidth() - fond_saisie.Width())));
  fond_saisie.Top(std::max(0, std::min(fond_saisie.Top(), StatusBar1.Top() - fond_saisie.Height())));
  // The strip spans the tree and the list, as wide as they reach.
  onglet.Width(std::max<std::int32_t>(0, largeur - onglet.Left() - 250));
  onglet.Height(std::max<std::int32_t>(kHauteur_Onglets, hauteur - onglet.Top() - 900));
  TreeView1.Top(onglet.Top() + kHauteur_Onglets);
  ListView1.Top(TreeView1.Top());
  TreeView1.Height(onglet.Height() - kHauteur_Onglets);
  if (Mode_Liste == 0) {
    TreeView1.Width(std::max<std::int32_t>(0, largeur - TreeView1.Left() - 250));
    return;
  }
  if (TreeView1.Left() + TreeView1.Width() >= largeur - 1000) {
    TreeView1.Width(std::max<std::int32_t>(0, largeur - 1000 - TreeView1.Left()));
  }
  ListView1.Left(TreeView1.Left() + TreeView1.Width());
  ListView1.Height(TreeView1.Height());
  ListView1.Width(std::max<std::int32_t>(0, largeur - ListView1.Left() - 250));
}

// The chooser is never narrower than its title beside its toolbar, nor than the message its
// status bar shows needs.
void feuil_catalogue_select::Minimum_Largeur() {
  constexpr std::int32_t kBords_Message = 300;  // the panel's bevel and margins
  const std::int32_t bords = Width() - ScaleWidth();
  const std::int32_t titre = Label1.Left() + Label1.Width() + 200 + Toolbar_principale.Width() + 200;
  const std::int32_t message = TextWidth(StatusBar1.Panels()(3).Text()) + kBords_Message;
  CLS_Fenetre& entree = catalogue_select::Entree();
  entree.minilargeur(std::max(entree.minilargeur(), std::max(titre, message) + bords));
}
