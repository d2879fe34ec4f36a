// The image chooser's load on the request, its place in the window table, its
// layout, its keys and its drive and folder lists.
#include "dialogs/feuil_image_select.h"
#include "dessin_fenetre.h"

#include "framework/cls_programme.h"
#include "framework/commande_image.h"
#include "framework/gestdde.h"
#include "platform/files/paths.h"
#include "platform/ui/keys.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "platform/vb/variant.h"

#include <exception>

namespace {

using platform::ui::LoadResPicture;
using platform::ui::vbResIcon;

constexpr std::int16_t kFenetre = 4;

CLS_Fenetre &Entree() { return *Programme().fenetre(kFenetre); }

// A drive that is not ready or a folder that has gone leaves the lists where
// they were.
template <typename Corps> void Sans_Erreur(Corps &&corps) {
  try {
    corps();
  } catch (const std::exception &) {
  }
}

} // namespace

void feuil_image_select::Form_Load() {
  Image1.Picture(LoadResPicture(700, vbResIcon));
  ImageList2.ListImages().Clear();
  ImageList2.ListImages().Add(LoadResPicture(2, vbResIcon));
  ImageList2.ListImages().Add(LoadResPicture(40, vbResIcon));
  Toolbar_principale.ImageList(&ImageList2);
  Toolbar_principale.Buttons()(1).Image(1);
  Toolbar_principale.Buttons()(2).Image(2);
  Entree().chargee(true);

  const std::string demande = platform::vb::CStr(Entree().Commande());
  const Commande_Image::Demande_Lue lue = Commande_Image::Lire_Demande(demande);
  std::string chemin = lue.chemin;
  // A path that does not name its place whole opens the current folder.
  if (chemin.empty()) {
    File1.Pattern("*.BMP");
    chemin = Dir1.Path();
  } else {
    File1.Pattern(lue.motif);
    if (!platform::files::IsFullPath(chemin))
      chemin = Dir1.Path();
  }
  Demande_Ouvrir(chemin);
  Entree().Commande(platform::vb::Variant(""));
}

void feuil_image_select::Demande_Ouvrir(const std::string &chemin) {
  // Only the last component can name a file: a folder may hold a full stop.
  std::string dossier = chemin;
  std::string fichier;
  if (GESTDDE::Fichier_Nom(chemin).find('.') != std::string::npos) {
    dossier = GESTDDE::Fichier_Repertoire(chemin);
    fichier = GESTDDE::Fichier_Nom(chemin);
  }
  const std::string lecteur = platform::vb::Left(chemin, 2);
  Sans_Erreur([&] {
    if (lecteur.size() == 2 && lecteur[1] == ':')
      Drive1.Drive(lecteur);
  });
  const std::string avant = Dir1.Path();
  Sans_Erreur([&] { Dir1.Path(dossier); });
  // The folder list raises no change when it already shows the folder.
  if (platform::vb::UCase(avant) == platform::vb::UCase(Dir1.Path()))
    Dir1_Change();
  File1.FileName("");
  const std::string cherche = platform::vb::UCase(platform::vb::Trim(fichier));
  for (std::int16_t k = 0; k < File1.ListCount() && !cherche.empty(); ++k) {
    if (platform::vb::UCase(platform::vb::Trim(File1.List(k))) != cherche)
      continue;
    File1.ListIndex(k);
    break;
  }
}

void feuil_image_select::Form_Resize() {
  if (WindowState() == platform::ui::vbMinimized)
    return;
  Entree().MaJ_Dimensions();
  const std::int32_t largeur = ScaleWidth();
  const std::int32_t hauteur = ScaleHeight();
  Toolbar_principale.Left(largeur - Toolbar_principale.Width() - 300);
  Opt_disque.Left(largeur - Opt_disque.Width() - 400);
  Opt_disque.Top(hauteur - Opt_disque.Height() - 900);
  visu_dessin.Width(largeur - visu_dessin.Left() - 300);
  visu_dessin.Height(hauteur - visu_dessin.Top() - 1200);
  File1.Height(hauteur - File1.Top() - 800);
  Image_Ajuste();
}

void feuil_image_select::Form_Unload(std::int16_t &) {
  Entree().chargee(false);
}

void feuil_image_select::Form_KeyDown(std::int16_t &KeyCode, std::int16_t) {
  if (KeyCode == platform::ui::vbKeyEscape)
    Toolbar_principale_ButtonClick(Toolbar_principale.Buttons()(1));
  if (KeyCode == platform::ui::vbKeyReturn)
    Selection_Demander();
}

void feuil_image_select::Drive1_Change() {
  Sans_Erreur([&] {
    Dir1.Path(Drive1.Drive());
    if (Dir1.CanTakeFocus())
      Dir1.SetFocus();
  });
}

void feuil_image_select::Dir1_Change() {
  Sans_Erreur([&] {
    dossier_courant_ = platform::vb::UCase(Dir1.Path());
    File1.Path(dossier_courant_);
    File1_Click();
  });
}

void feuil_image_select::File1_DblClick() { Selection_Demander(); }

void feuil_image_select::Opt_disque_Click() {
  if (Opt_disque.Value() == platform::ui::vbChecked) {
    File1_Click();
    Image1.Visible(true);
  } else {
    Image1.Visible(false);
  }
}
