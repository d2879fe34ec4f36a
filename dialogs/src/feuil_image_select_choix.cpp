// The image chooser's chosen file: its preview, the state of "Sélectionner",
// and the reply.
#include "dialogs/feuil_image_select.h"

#include "framework/cls_programme.h"
#include "framework/commande_image.h"
#include "framework/gestfich.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/files/paths.h"
#include "platform/vb/strings.h"
#include "platform/vb/variant.h"

#include <exception>

namespace {

// Turns a click in the file list into a preview and an enabled or disabled "selection" button,
// then hands the choice back through entry 4 of the window table. File1_Click sets the button's
// state, Selection_Demander respects it for Enter and double clicks, and
// Toolbar_principale_ButtonClick sends the reply. They share dossier_courant_ and
// fichier_courant_, so the folder must be set before File1_Click runs, as Dir1_Change does.
constexpr std::int16_t kFenetre = 4;

} // namespace

std::string feuil_image_select::Nom_Complet() const {
  return Commande_Image::Chemin_Choisi(dossier_courant_, platform::vb::Trim(fichier_courant_));
}

void feuil_image_select::File1_Click() {
  fichier_courant_ = platform::vb::UCase(File1.FileName());
  // Setting the same folder again would read it anew and lose the selection.
  if (platform::vb::UCase(File1.Path()) != dossier_courant_)
    File1.Path(dossier_courant_);
  const std::string nom = Nom_Complet();
  platform::ui::Button &selection = Toolbar_principale.Buttons()("selection");
  // Hidden before the checks, so that an early return leaves no earlier picture on show.
  visu_dessin.Visible(false);
  if (platform::vb::Right(nom, 3) != "BMP") {
    selection.Enabled(false);
    return;
  }
  if (GESTFICH::Fichier_Existe(nom).empty()) {
    selection.Enabled(false);
    platform::app::MsgBox("Le fichier que vous avez sélectionné comme 'Fichier "
                          "Image' est introuvable...",
                          platform::app::Buttons::OK,
                          platform::app::Icon::Information, "Schéma de réseau");
    return;
  }
  // Without the preview, the extension and the file's existence are enough; the picture is not
  // loaded.
  if (Opt_disque.Value() != platform::ui::vbChecked) {
    selection.Enabled(true);
    return;
  }
  try {
    Image1.Picture(platform::ui::LoadPicture(nom));
  } catch (const std::exception &) {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte,
                                "Le fichier image sélectionné est erroné...");
    selection.Enabled(false);
    return;
  }
  // Sized while still hidden, so the picture never shows at its raw size.
  Image_Ajuste();
  visu_dessin.Visible(true);
  GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information,
                              "Le fichier image sélectionné est affiché...");
  selection.Enabled(true);
}

void feuil_image_select::Image_Ajuste() {
  // Without stretching, the control takes the picture's own size, so each call starts from that
  // and not from an earlier reduction.
  Image1.Stretch(false);
  const std::int32_t largeur = visu_dessin.Width();
  const std::int32_t hauteur = visu_dessin.Height();
  const auto Etirer = [&](double rapport) {
    // Both sides are read before either is changed, so that one ratio keeps the proportions.
    const double image_largeur = Image1.Width();
    const double image_hauteur = Image1.Height();
    Image1.Stretch(true);
    Image1.Width(static_cast<std::int32_t>(image_largeur * rapport));
    Image1.Height(static_cast<std::int32_t>(image_hauteur * rapport));
  };
  // In a 4000 by 1250 pane, a 7600 by 3800 picture is first halved to 3800 by 1900, then, still
  // too high, halved again to 1900 by 950.
  if (Image1.Width() > largeur)
    Etirer(static_cast<double>(largeur - 200) / Image1.Width());
  if (Image1.Height() > hauteur)
    Etirer(static_cast<double>(hauteur - 300) / Image1.Height());
  Image1.Left((largeur - Image1.Width()) / 2);
  Image1.Top((hauteur - Image1.Height()) / 2);
}

void feuil_image_select::Selection_Demander() {
  platform::ui::Button &selection = Toolbar_principale.Buttons()("selection");
  if (selection.Enabled())
    Toolbar_principale_ButtonClick(selection);
}

void feuil_image_select::Toolbar_principale_ButtonClick(
    platform::ui::Button &Button) {
  CLS_Fenetre &entree = *Programme().fenetre(kFenetre);
  if (Button.Key() == "selection") {
    entree.Commande(platform::vb::Variant(Commande_Image::Reponse(dossier_courant_, platform::vb::Trim(fichier_courant_))));
    platform::app::Procedure([&] { platform::files::ChDir(dossier_courant_); });
  } else if (Button.Key() == "annuler") {
    entree.Commande(platform::vb::Variant(""));
  } else {
    // Another key leaves the window open and its entry's Commande untouched.
    return;
  }
  entree.Fermer(false);
}
