// The layout of the window: status bar, toolbar, title, gauge, the pane frames with the
// transfer panel between them, the stations panel, and inside each pane its tree, table or
// record sheet. The record sheet's pages keep the room their fields take in the design: the
// window is never smaller than that with the tree at its floor, and the tree gives up the
// width it would take from them; with room to spare, the tree beside the sheet widens to show
// its texts whole.
// Sizes that the rules would make negative are set to 0.
#include "mainwindow/principale.h"
#include "taille_controle.h"

#include "framework/cls_programme.h"
#include "platform/ui/splitter.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <algorithm>

namespace {

// The tree width kept in the tree's Tag.
float Largeur_Arbre(const platform::ui::TreeView& arbre) {
  return static_cast<float>(platform::vb::Val(arbre.Tag()));
}

void Largeur_Arbre(platform::ui::TreeView& arbre, float largeur) {
  arbre.Tag(platform::vb::Str(platform::vb::Variant(largeur)));
}

constexpr std::int32_t Plancher_Arbre_Fiche = 3000;

}  // namespace

// The tab strip as large as a page or the intro panel needs to show the controls the design
// puts in it that the window does not hide, with the 200 twips the fields keep before its
// edges. Around a page, the tab strip keeps 200 twips in width and 600 in height; around the
// intro panel, 150 and 450.
principale::Etendue principale::Etendue_Onglet() const {
  Etendue onglet;
  for (const std::vector<Dessin_Fenetre::Controle>* liste : {&dessin_.controles, &dessin_.supplementaires}) {
    for (const Dessin_Fenetre::Controle& controle : *liste) {
      const bool page = controle.dans == "fiche" || controle.dans == "DETAIL";
      if (!page && controle.dans != "Fiche_intro") continue;
      const auto* montre = dynamic_cast<const platform::ui::Control*>(Find(controle.nom, controle.index));
      if (montre == nullptr || !montre->Visible()) continue;
      const Dessin_Fenetre::Geometrie& g = controle.geometrie;
      onglet.largeur = std::max(onglet.largeur, g.gauche + g.largeur + 200 + (page ? 200 : 150));
      onglet.hauteur = std::max(onglet.hauteur, g.haut + g.hauteur + 200 + (page ? 600 : 450));
    }
  }
  return onglet;
}

// The window is at least as large as the record sheet needs, its tree at the floor, up to
// the design's size, which shows every field.
void principale::Minimum_Fiche(CLS_Fenetre& entree) {
  const Etendue voulu = Etendue_Onglet();
  const std::int32_t largeur = std::min(
      fond(0).Left() + 200 + TreeView1(0).Left() + Plancher_Arbre_Fiche + voulu.largeur + 200, dessin_.fenetre.largeur);
  const std::int32_t hauteur = std::min(
      fond(0).Top() + 500 + StatusBar1.Height() + onglet->Top() + voulu.hauteur + 200, dessin_.fenetre.hauteur);
  entree.minilargeur(std::max(entree.minilargeur(), largeur));
  entree.miniHauteur(std::max(entree.miniHauteur(), hauteur));
}

// The width the tree is shown with beside the sheet: the one kept in its tag, widened to its
// texts where the pane has room for them beside the pages; outside TRANSFERT, also narrowed
// to leave the pages that room, down to the floor.
std::int32_t principale::Largeur_Arbre_Affichee(std::int16_t pane, float W, float X, bool cede_aux_pages) {
  platform::ui::TreeView& arbre = TreeView1(pane);
  const float gardee = Largeur_Arbre(arbre);
  const float place = W - X - static_cast<float>(Etendue_Onglet().largeur + 200);
  const float voulue = std::max(gardee, std::min(static_cast<float>(platform::ui::TextsWidth(arbre)), place));
  if (!cede_aux_pages) return Twips(voulue);
  return Twips(std::max(std::min(voulue, place), static_cast<float>(Plancher_Arbre_Fiche)));
}

void principale::Form_Resize() {
  CLS_Programme* programme = Programme_Existant();
  CLS_Fenetre* entree = programme != nullptr ? programme->fenetre(1) : nullptr;
  if (entree != nullptr) Minimum_Fiche(*entree);
  if (entree == nullptr || !entree->MaJ_Dimensions()) return;
  if (WindowState() != platform::ui::vbMinimized && Disposition_Permise(*entree)) {
    // The window's size as it is now: the entry keeps only the size of the normal state,
    // and a maximised window is laid out on the size it has.
    const auto L = static_cast<float>(Width());
    const auto H = static_cast<float>(Height());
    Toolbar_principale.Left(Twips(L - static_cast<float>(Toolbar_principale.Width()) - 200));
    gauge.Top(Twips(H - 420 - static_cast<float>(gauge.Height())));
    gauge.Left(30);
    // A shown import button stands in the title's row before the toolbar.
    std::int32_t apres_titre = Toolbar_principale.Left();
    if (Command1.Visible()) {
      Command1.Move(std::max(0, apres_titre - 100 - Command1.Width()), Lbl_titre.Top(), Command1.Width(),
                    Lbl_titre.Height());
      apres_titre = Command1.Left();
    }
    Lbl_titre.Width(Taille(static_cast<float>(apres_titre - 100 - Lbl_titre.Left())));
    fond(0).Height(Taille(H - static_cast<float>(StatusBar1.Height() + fond(0).Top()) - 500));
    std::int16_t pane = 0;
    switch (Mode_Courant) {
      case Mode_Saisie:
      case Mode_Selection: {
        fond(0).Width(Taille(L - static_cast<float>(fond(0).Left()) - 200));
        std::int32_t l = fond(0).Left(), t = fond(0).Top(), w = fond(0).Width(), h = fond(0).Height();
        Resize_base(pane, l, t, w, h);
        break;
      }
      case Mode_Transfert: {
        transfert_fond.Left(Twips((L - static_cast<float>(transfert_fond.Width())) / 2));
        fond(0).Width(Taille(static_cast<float>(transfert_fond.Left() - 100 - fond(0).Left())));
        std::int32_t l = fond(0).Left(), t = fond(0).Top(), w = fond(0).Width(), h = fond(0).Height();
        Resize_base(pane, l, t, w, h);
        fond(1).Left(transfert_fond.Left() + transfert_fond.Width() + 100);
        fond(1).Width(Taille(L - static_cast<float>(fond(1).Left()) - 200));
        fond(1).Height(fond(0).Height());
        std::int16_t seconde = 1;
        l = fond(1).Left(), t = fond(1).Top(), w = fond(1).Width(), h = fond(1).Height();
        Resize_base(seconde, l, t, w, h);
        break;
      }
      default:
        break;
    }
  }
  if (SSPanel1 != nullptr && SSPanel1->Visible()) Stations_Disposer();
}

// The panel lies over the technical page's fields, below the tabs and above its own button,
// which stays seen to close it.
void principale::Stations_Disposer() {
  const platform::ui::Frame& page = fiche(0);
  const std::int32_t haut = fond(0).Top() + page.Top() + 400;
  SSPanel1->Move(fond(0).Left() + page.Left() + 100, haut, Taille(static_cast<float>(page.Width() - 200)),
                 Taille(static_cast<float>(fond(0).Top() + page.Top() + saisie_cx->Top() - 100 - haut)));
  const auto bouton = static_cast<float>(C_ajouter->Width());
  const float moitie = static_cast<float>(SSPanel1->Width()) / 2 - bouton / 1.5F;
  ListView2->Width(Taille(moitie));
  ListView3->Left(ListView2->Left() + ListView2->Width() + C_ajouter->Width());
  C_ajouter->Left(ListView2->Left() + ListView2->Width() + 15);
  C_enlever->Left(C_ajouter->Left());
  ListView3->Width(Taille(moitie));
  ListView3->Height(Taille(static_cast<float>(SSPanel1->Height() - 200)));
  ListView2->Height(Taille(static_cast<float>(SSPanel1->Height() - 200)));
  for (platform::ui::ListView* liste : {ListView3.get(), ListView2.get()}) {
    if (liste->ColumnHeaders().Count() > 0) liste->ColumnHeaders()(1).Width(Taille(static_cast<float>(liste->Width() - 60)));
  }
}

void principale::Resize_base(std::int16_t& Index, std::int32_t& /*Left*/, std::int32_t& /*Top*/,
                             std::int32_t& Width, std::int32_t& Height) {
  Legendes_Ajuster();
  const auto W = static_cast<float>(Width);
  const auto H = static_cast<float>(Height);
  platform::ui::TreeView& arbre = TreeView1(Index);
  arbre.Height(Taille(H - static_cast<float>(arbre.Top()) - 200));
  const auto X = static_cast<float>(arbre.Left());
  const std::int16_t mode = Mode_Affichage_Lu(Index);
  platform::ui::SplitterHandle(arbre, mode == Affichage_Tableau || mode == Affichage_Fiche);
  switch (mode) {
    case Affichage_Arbre:
      arbre.Width(Taille(W - X - 200));
      break;
    case Affichage_Tableau: {
      if (W < X + Largeur_Arbre(arbre) + 1250) Largeur_Arbre(arbre, W - X - 1250);
      if (Largeur_Arbre(arbre) < 500) arbre.Tag("500");
      arbre.Width(Taille(Largeur_Arbre(arbre)));
      platform::ui::ListView& tableau = ListView1(Index);
      tableau.Left(Twips(X + Largeur_Arbre(arbre) + 50));
      tableau.Width(Taille(W - static_cast<float>(tableau.Left()) - 200));
      tableau.Height(arbre.Height());
      break;
    }
    case Affichage_Fiche:
      if (W - static_cast<float>(onglet->Left()) - 200 < 3000 && Largeur_Arbre(arbre) > W - 1000) {
        Largeur_Arbre(arbre, W - 1000);
      }
      if (Mode_Courant == Mode_Transfert) {
        if (Largeur_Arbre(arbre) < 1000) arbre.Tag("1000");
      } else if (Largeur_Arbre(arbre) < Plancher_Arbre_Fiche) {
        arbre.Tag("3000");
      }
      arbre.Width(Largeur_Arbre_Affichee(Index, W, X, Mode_Courant != Mode_Transfert));
      Fiche_Disposer(Twips(W), Twips(H), Twips(X));
      Fiche_Services->fiche_resize(Page_Fiche);
      break;
    default:
      break;
  }
}

void principale::Fiche_Disposer(std::int32_t W, std::int32_t H, std::int32_t X) {
  platform::ui::TreeView& arbre = TreeView1(0);
  onglet->Left(X + arbre.Width());
  onglet->Width(std::max(0, W - onglet->Left() - 200));
  onglet->Height(std::max(0, H - onglet->Top() - 200));
  for (platform::ui::Frame* page : fiche.Elements()) {
    page->Move(onglet->Left() + 100, onglet->Top() + 400, std::max(0, onglet->Width() - 200),
               std::max(0, onglet->Height() - 600));
  }
  Fiche_intro->Move(fiche(0).Left(), onglet->Top() + 400, std::max(0, onglet->Width() - 150),
                    std::max(0, onglet->Height() - 450));
  for (std::int16_t j = 0; j < 2; ++j) {
    const std::int32_t place = Fiche_intro->Width() - aide_ss(j).Left() - 200;
    if (place > 100) aide_ss(j).Width(place);
  }
}

// Each visible pane frame shows as much of its title (kept in its Tag) as fits. The longest
// start that fits is found by halving, so a title of any length costs a few measures.
void principale::Legendes_Ajuster() {
  for (std::int16_t pane = 0; pane < 2; ++pane) {
    platform::ui::Frame& cadre = fond(pane);
    if (pane == 1 && !cadre.Visible()) continue;
    const std::string titre = cadre.Tag();
    const std::int32_t place = cadre.Width() - 550;
    std::size_t garde = platform::vb::Len(titre);
    if (TextWidth(titre) > place) {
      std::size_t tient = 0;  // the longest start known to fit: the empty one fits
      std::size_t trop = garde;  // the shortest start known not to fit
      while (trop - tient > 1) {
        const std::size_t milieu = tient + (trop - tient) / 2;
        if (TextWidth(platform::vb::Left(titre, milieu)) > place) {
          trop = milieu;
        } else {
          tient = milieu;
        }
      }
      garde = tient;
    }
    const std::string legende = platform::vb::Left(titre, garde);
    cadre.Caption(legende.size() < titre.size() ? legende + "..." : legende);
  }
}
