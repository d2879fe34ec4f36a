// The family tree's context menu: its items are enabled for the pane and the selected
// node, and each one clicks the matching button of that pane's element toolbar once the
// entry in progress is committed.
#include "mainwindow/principale.h"
#include "catalogue/parametre_catalogue.h"
#include "framework/numero_texte.h"

#include "framework/gestwin_barre_etat.h"
#include "platform/vb/conversion.h"

void principale::Menu_Contextuel_Affiche(std::int16_t pane, std::int32_t X, std::int32_t Y, CLS_Bib_ouverture& magasin) {
  Menu_rien0.Tag(platform::vb::Str(platform::vb::Variant(pane)));
  const bool choisi = TreeView1(pane).SelectedItem() != nullptr;
  const bool saisie = pane == 0;
  Menu_enregistrer.Caption(saisie ? "Copie du fichier " + platform::vb::CStr(magasin.Parametrage_get(Parametre_Titre, 0))
                                  : "Importer une nouvelle liste d'éléments");
  Menu_ajouter.Enabled(saisie);
  for (platform::ui::Menu* item : {&Menu_supprimer, &Menu_dossier, &Menu_dossier_supprimer}) item->Enabled(saisie && choisi);
  Menu_renommer.Enabled(saisie && choisi && Fiche_intro->Visible());
  Menu_Copier.Enabled(choisi);
  Menu_Couper.Enabled(choisi);
  PopupMenu(Menu_context, static_cast<float>(X), static_cast<float>(Y));
}

std::int16_t principale::Menu_Pane() const { return Numero(Menu_rien0.Tag()); }

void principale::Menu_Bouton_Cliquer(std::int16_t position) {
  const std::int16_t pane = Menu_Pane();
  Toolbar_reseau_ButtonClick(pane, Toolbar_reseau(pane).Buttons()(position));
}

void principale::Menus_Relier() {
  Menu_ajouter.OnClick = [this] {
    std::string& famille = Famille_Courante[static_cast<std::size_t>(Menu_Pane())];
    if (famille.rfind("##", 0) == 0) famille = "##1##";
    Famille_Rederiver(Menu_Pane());
    Menu_Bouton_Cliquer(1);
  };
  Menu_supprimer.OnClick = [this] { Menu_Bouton_Cliquer(2); };
  Menu_Copier.OnClick = [this] { Menu_Bouton_Cliquer(4); };
  Menu_Couper.OnClick = [this] { Menu_Bouton_Cliquer(5); };
  Menu_Coller.OnClick = [this] { Menu_Bouton_Cliquer(6); };
  Menu_dossier.OnClick = [this] { Menu_Bouton_Cliquer(8); };
  Menu_dossier_supprimer.OnClick = [this] {
    const auto i = static_cast<std::size_t>(Menu_Pane());
    if (Famille_Courante[i].rfind("##CAT", 0) == 0) Famille_Courante[i] = "##1##";
    Famille_Rederiver(Menu_Pane());
    Element_Courant[i].clear();
    Menu_Bouton_Cliquer(2);
  };
  Menu_renommer.OnClick = [this] { TreeView1(Menu_Pane()).StartLabelEdit(); };
  const auto detail = [this](std::int16_t position) {
    if (Menu_Pane() != 0) {
      GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte, "Cette fonction est disponible uniquement en mode saisie...");
      return;
    }
    // The detail grid is on the sheet's details page, when the catalogue has one.
    for (std::int16_t k = 1; k <= onglet->Tabs().Count(); ++k) {
      if (onglet->Tabs()(k).Key() == "Details") onglet->Tabs()(k).Selected(true);
    }
    if (Toolbar_details->OnButtonClick) Toolbar_details->OnButtonClick(Toolbar_details->Buttons()(position));
  };
  Menu_ajouter_detail.OnClick = [detail] { detail(1); };
  Menu_supprimer_detail.OnClick = [detail] { detail(2); };
  // Each command runs once the entry in progress is committed, as the toolbars' do.
  for (platform::ui::Menu* item : {&Menu_ajouter, &Menu_supprimer, &Menu_Copier, &Menu_Couper, &Menu_Coller,
                                   &Menu_dossier, &Menu_dossier_supprimer, &Menu_renommer, &Menu_ajouter_detail,
                                   &Menu_supprimer_detail}) {
    item->OnClick = Apres_Saisie(item->OnClick);
  }
}
