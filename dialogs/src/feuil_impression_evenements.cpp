// The print dialog's load, its place in the window table, its pages and its keys.
#include "dialogs/feuil_impression.h"

#include "dialogs/feuille_bibliotheque.h"
#include "framework/cls_programme.h"
#include "framework/commande_impression.h"
#include "framework/drapeaux_programme.h"
#include "platform/ui/keys.h"
#include "platform/ui/printer.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "platform/vb/variant.h"

namespace {

using platform::ui::LoadResPicture;
using platform::ui::vbResIcon;

// Prepares the print dialog at load and reports its load, activation, resizing and unload to entry
// 2 of the window table. Form_Load restores the choices kept in program parameters 4 and 5, which
// Toolbar_principale_ButtonClick writes, then calls the click handlers itself to show the matching
// frame and page. Form_KeyDown and Form_KeyPress share Touche_Acceptee, so that a key used as a
// command is not also taken as a character.
constexpr std::int16_t kFenetre = 2;

CLS_Fenetre& Entree() { return *Programme().fenetre(kFenetre); }

// A program parameter that reads as the number 0 (the empty one included) is the first
// choice.
std::int16_t Choix(std::int32_t parametre) {
  return platform::vb::Val(Programme().Parametre_Get(parametre)) == 0 ? 0 : 1;
}

std::string Titre_Catalogue() {
  // The cast gives null when there is no main window or it is of another type; the title is then
  // empty.
  const auto* principale = dynamic_cast<const Feuille_Bibliotheque*>(Feuille_Principale_Existante());
  return principale != nullptr ? platform::vb::Trim(principale->Titre_Bibliotheque()) : "";
}

}  // namespace

std::string feuil_impression::Demande() const { return platform::vb::CStr(Entree().Commande()); }

void feuil_impression::Form_Load() {
  Image1.Picture(LoadResPicture(602, vbResIcon));
  imprimante_c->Picture(LoadResPicture(605, vbResIcon));
  Document_c->Picture(LoadResPicture(606, vbResIcon));
  imprimante_lbl->Caption(platform::ui::Printer::DeviceName());

  CLS_Fenetre& entree = Entree();
  // Empties the calling window's Commande, so that an old value is not taken for this dialog's
  // reply.
  if (CLS_Fenetre* origine = Programme().fenetre(entree.Fenetre_Precedente())) {
    origine->Commande(platform::vb::Variant(""));
  }
  entree.chargee(true);

  Caption("Impression " + Titre_Catalogue());
  const std::string libelle = Commande_Impression::Lire_Demande(Demande()).libelle;
  document_lbl->Caption(libelle.empty() ? "la mise en page standard de la Ventelia" : libelle);

  ImageList2.ListImages().Clear();
  ImageList2.ListImages().Add(-1, "IMP", LoadResPicture(602, vbResIcon));
  ImageList2.ListImages().Add(-1, "EXP", LoadResPicture(620, vbResIcon));
  ImageList2.ListImages().Add(-1, "VISU", LoadResPicture(610, vbResIcon));
  ImageList2.ListImages().Add(-1, "QUIT", LoadResPicture(10, vbResIcon));
  Toolbar_principale.ImageList(&ImageList2);
  Toolbar_principale.Buttons()(1).Image(1);
  Toolbar_principale.Buttons()(2).Image(2);
  Toolbar_principale.Buttons()(3).Image(3);
  // Button 4 is the separator, so the fourth picture goes to button 5.
  Toolbar_principale.Buttons()(5).Image(4);

  opt_imp(Choix(5)).Value(true);
  const std::int16_t selection = Choix(4);
  opt_select(selection).Value(true);
  // Called directly so that Frame2 matches the restored choice whether or not setting Value raised
  // a click.
  opt_select_Click(selection, true);

  onglet.Tabs()(1).Selected(true);
  onglet_Click();
}

void feuil_impression::Form_Activate() { Entree().Ouvrir(true); }

void feuil_impression::Form_Deactivate() { Entree().Fermer(false); }

void feuil_impression::Form_Resize() { Entree().MaJ_Dimensions(); }

void feuil_impression::Form_Unload(std::int16_t&) { Entree().chargee(false); }

void feuil_impression::Form_KeyDown(std::int16_t& KeyCode, std::int16_t Shift) {
  Touche_Acceptee = KeyCode;
  const bool controle = (Shift & platform::ui::vbCtrlMask) != 0;
  std::int16_t bouton = 0;
  // F7 alone prints (button 1) and Ctrl+F7 previews (button 2).
  if (KeyCode == platform::ui::vbKeyF7) bouton = controle ? 2 : 1;
  if (KeyCode == platform::ui::vbKeyEscape) bouton = 5;
  if (bouton == 0) return;
  Toolbar_principale_ButtonClick(Toolbar_principale.Buttons()(bouton));
  KeyCode = 0;
  // Zero tells Form_KeyPress to drop the character that follows this key.
  Touche_Acceptee = 0;
}

void feuil_impression::Form_KeyPress(std::int16_t& KeyAscii) {
  if (Touche_Acceptee == 0) KeyAscii = 0;
}

void feuil_impression::onglet_Click() {
  const platform::ui::Tab* choisi = onglet.SelectedItem();
  // Tabs count from 1 and pages from 0, so tab 3 shows page 2; with no tab selected, page 0 shows.
  const std::int16_t page = choisi != nullptr ? static_cast<std::int16_t>(choisi->Index() - 1) : 0;
  for (platform::ui::Frame* cadre : Frame1.Elements()) cadre->Visible(cadre->Index() == page);
}

void feuil_impression::opt_select_Click(std::int16_t Index, bool Value) {
  if (!Value) return;
  // Card or table applies to a family; for a single element the reply keeps "FICH", so the choice
  // is hidden.
  Frame2->Visible(Index != 0);
}

void feuil_impression::imprimante_c_Click() { CommonDialog1.ShowPrinter(); }
