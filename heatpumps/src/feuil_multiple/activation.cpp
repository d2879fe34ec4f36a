// The multiple-edit dialog's load (the offered properties, the first one chosen), its
// activation on the request (the family and its number of elements), its resize and unload.
#include "heatpumps/feuil_multiple.h"
#include "heatpumps/modification_multiple.h"

#include "framework/cls_programme.h"
#include "framework/gestdde.h"
#include "heatpumps/commande_multiple.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/ui/picture.h"
#include "platform/vb/conversion.h"

namespace {

CLS_Fenetre& Entree() { return *Programme().fenetre(Modification_Multiple::Fenetre); }

// The request travels as text in the window entry's command and is parsed again at each call, so
// the dialog keeps no copy that could go stale between activations.
Commande_Multiple::Demande_Modification Demande() {
  return Commande_Multiple::Lire_Demande_Modification(platform::vb::CStr(Entree().Commande()));
}

}  // namespace

void Feuil_multiple::Form_Load() {
  // The entry's loaded mark is set here and taken back in Form_Unload; the two must stay paired.
  Entree().chargee(true);
  ImageList1.ListImages().Clear();
  // The order matters: the buttons below refer to images by their rank from 1, so "appliquer" gets
  // icon 6, "annuler" icon 2 and "ok" icon 5.
  for (const int icone : {6, 2, 5}) ImageList1.ListImages().Add(platform::ui::LoadResPicture(icone, platform::ui::vbResIcon));
  Toolbar_principale.ImageList(&ImageList1);
  Toolbar_principale.Buttons()("appliquer").Image(1);
  Toolbar_principale.Buttons()("annuler").Image(2);
  Toolbar_principale.Buttons()("ok").Image(3);
  platform::ui::ComboBox& proprietes = rech_Combo(0);
  proprietes.Clear();
  for (const std::int16_t p : Proprietes_Offertes()) proprietes.AddItem(Bib_Multiple->Propriete_designation(p));
  // The first property is chosen only if there is one, since index 0 does not exist in an empty
  // list.
  if (proprietes.ListCount() > 0) proprietes.ListIndex(0);
  const platform::ui::Picture image = platform::ui::LoadResPicture(60, platform::ui::vbResIcon);
  Image1.Picture(image);
  Icon(image);
}

// Chemise_suivante fills the three locals through its parameters; only the list of elements is
// kept. The search starts at position 0 for the family named in the request.
std::string Feuil_multiple::Elements_Famille() const {
  std::int16_t position = 0;
  std::string titre;
  std::string liste;
  Bib_Multiple->Chemise_suivante(position, titre, liste, Demande().famille, 0);
  return liste;
}

void Feuil_multiple::Form_Activate() {
  Entree().Ouvrir(false);
  const std::string titre = Demande().titre;
  const std::int16_t nombre = GESTDDE::Champ_Nombre(Elements_Famille(), ";");
  if (nombre == 0) {
    platform::app::MsgBox("La chemise '" + titre + "' contient aucun élément.", platform::app::Buttons::OK,
                          platform::app::Icon::Information, platform::app::Identity().title);
    // An empty family leaves nothing to edit, so the window that was just opened is closed again
    // after the message.
    Entree().Fermer(false);
    return;
  }
  if (nombre == 1) {
    fond.Caption("Modification des éléments de '" + titre + "'");
  } else {
    // No space is written after "des" because Str puts one before a positive number: 12 gives "des
    // 12 éléments".
    fond.Caption("Modification des" + platform::vb::Str(platform::vb::Variant(nombre)) + " éléments de '" + titre + "'");
  }
}

void Feuil_multiple::Form_Resize() { Entree().MaJ_Dimensions(); }

void Feuil_multiple::Form_Unload(std::int16_t&) { Entree().chargee(false); }
