// The family tree's context menu: its items are enabled for the pane and the selected
// node, and each one clicks the matching button of that pane's element toolbar once the
// entry in progress is committed.
#include "mainwindow/principale.h"
#include "catalogue/parametre_catalogue.h"
#include "framework/numero_texte.h"

#include "framework/gestwin_barre_etat.h"
#include "platform/vb/conversion.h"

// Carries a right click on a tree through to that pane's toolbar handler. Menu items have no pane
// argument, so the pane number is written in Menu_rien0's Tag before the popup opens, and the
// click handlers read it back through Menu_Pane. Some handlers first rewrite the pane's current
// family or element, because those are the state shared with the rest of the window. The two
// detail commands go to the record sheet's own toolbar instead and work for pane 0 only.
void principale::Menu_Contextuel_Affiche(std::int16_t pane, std::int32_t X, std::int32_t Y, CLS_Bib_ouverture& magasin) {
  Menu_rien0.Tag(platform::vb::Str(platform::vb::Variant(pane)));
  const bool choisi = TreeView1(pane).SelectedItem() != nullptr;
  const bool saisie = pane == 0;
  Menu_enregistrer.Caption(saisie ? "Copie du fichier " + platform::vb::CStr(magasin.Parametrage_get(Parametre_Titre, 0))
                                  : "Importer une nouvelle liste d'éléments");
  Menu_ajouter.Enabled(saisie);
  for (platform::ui::Menu* item : {&Menu_supprimer, &Menu_dossier, &Menu_dossier_supprimer}) item->Enabled(saisie && choisi);
  // Renaming also needs Fiche_intro on display, a condition the other editing items do not have.
  Menu_renommer.Enabled(saisie && choisi && Fiche_intro->Visible());
  Menu_Copier.Enabled(choisi);
  Menu_Couper.Enabled(choisi);
  PopupMenu(Menu_context, static_cast<float>(X), static_cast<float>(Y));
}

// A Tag that has not been filled yet reads as 0, hence pane 0.
std::int16_t principale::Menu_Pane() const { return Numero(Menu_rien0.Tag()); }

// The position is the button's place on Toolbar_reseau, so moving a button there means changing
// the numbers passed here; the Delete key in the tree relies on button 2 as well.
void principale::Menu_Bouton_Cliquer(std::int16_t position) {
  const std::int16_t pane = Menu_Pane();
  Toolbar_reseau_ButtonClick(pane, Toolbar_reseau(pane).Buttons()(position));
}

// One set of bindings serves both trees, since the pane is looked up only when a command runs.
void principale::Menus_Relier() {
  // Each command runs once the entry in progress is committed, as the toolbars' do.
  Menu_ajouter.OnClick = Apres_Saisie([this] { Menu_ajouter_Click(); });
  Menu_supprimer.OnClick = Apres_Saisie([this] { Menu_supprimer_Click(); });
  Menu_Copier.OnClick = Apres_Saisie([this] { Menu_Copier_Click(); });
  Menu_Couper.OnClick = Apres_Saisie([this] { Menu_Couper_Click(); });
  Menu_Coller.OnClick = Apres_Saisie([this] { Menu_Coller_Click(); });
  Menu_dossier.OnClick = Apres_Saisie([this] { Menu_dossier_Click(); });
  Menu_dossier_supprimer.OnClick = Apres_Saisie([this] { Menu_dossier_supprimer_Click(); });
  Menu_renommer.OnClick = Apres_Saisie([this] { Menu_renommer_Click(); });
  Menu_ajouter_detail.OnClick = Apres_Saisie([this] { Menu_ajouter_detail_Click(); });
  Menu_supprimer_detail.OnClick = Apres_Saisie([this] { Menu_supprimer_detail_Click(); });
}

void principale::Menu_ajouter_Click() {
  std::string& famille = Famille_Courante[static_cast<std::size_t>(Menu_Pane())];
  // The reference changes Famille_Courante itself: "##CAT DEPARTEMENTS##" becomes "##1##", while a
  // family with an ordinary name is kept.
  if (famille.rfind("##", 0) == 0) famille = "##1##";
  Famille_Rederiver(Menu_Pane());
  Menu_Bouton_Cliquer(1);
}

void principale::Menu_supprimer_Click() { Menu_Bouton_Cliquer(2); }

void principale::Menu_Copier_Click() { Menu_Bouton_Cliquer(4); }

void principale::Menu_Couper_Click() { Menu_Bouton_Cliquer(5); }

void principale::Menu_Coller_Click() { Menu_Bouton_Cliquer(6); }

void principale::Menu_dossier_Click() { Menu_Bouton_Cliquer(8); }

void principale::Menu_dossier_supprimer_Click() {
  const auto i = static_cast<std::size_t>(Menu_Pane());
  // Narrower than the test for adding: only a catalogue node is replaced by "##1##", and a family
  // starting with "##F" stays current.
  if (Famille_Courante[i].rfind("##CAT", 0) == 0) Famille_Courante[i] = "##1##";
  Famille_Rederiver(Menu_Pane());
  // Button 2 also serves Menu_supprimer; clearing the element before the click leaves the family
  // alone as the current choice.
  Element_Courant[i].clear();
  Menu_Bouton_Cliquer(2);
}

// This only opens the label editor; the new name is checked and stored in
// TreeView1_AfterLabelEdit.
void principale::Menu_renommer_Click() { TreeView1(Menu_Pane()).StartLabelEdit(); }

void principale::Menu_ajouter_detail_Click() { Menu_Detail_Cliquer(1); }

void principale::Menu_supprimer_detail_Click() { Menu_Detail_Cliquer(2); }

void principale::Menu_Detail_Cliquer(std::int16_t position) {
  if (Menu_Pane() != 0) {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte, "Cette fonction est disponible uniquement en mode saisie...");
    return;
  }
  // The detail grid is on the sheet's details page, when the catalogue has one.
  for (std::int16_t k = 1; k <= onglet->Tabs().Count(); ++k) {
    if (onglet->Tabs()(k).Key() == "Details") onglet->Tabs()(k).Selected(true);
  }
  // The click is passed on only when a handler is bound to the details toolbar.
  if (Toolbar_details->OnButtonClick) Toolbar_details->OnButtonClick(Toolbar_details->Buttons()(position));
}
