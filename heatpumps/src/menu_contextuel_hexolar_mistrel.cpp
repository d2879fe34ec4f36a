// The family tree's context menu of Hexolar and Mistrel.
#include "catalogue/parametre_catalogue.h"
#include "heatpumps/menu_contextuel_hexolar_mistrel.h"

#include "platform/vb/conversion.h"

#include <string>

namespace Hexolar_Mistrel {

namespace {

// The context menu's items serve both panes, so whatever one call sets stays for the next. This
// function and Items_Seconde therefore touch the same seven items; an item handled in only one of
// them would keep the state of the other pane's last display.
void Items_Saisie(principale& f, const platform::ui::Node* choisi) {
  f.Menu_ajouter.Enabled(true);
  for (platform::ui::Menu* item : {&f.Menu_supprimer, &f.Menu_dossier, &f.Menu_dossier_supprimer}) {
    item->Enabled(choisi != nullptr);
  }
  // The null test comes first because the key is read only from a selected node; a node whose key
  // holds no 'T' leaves this item disabled.
  f.Menu_supprimer_detail.Enabled(choisi != nullptr && choisi->Key().find('T') != std::string::npos);
  f.Menu_renommer.Enabled(choisi != nullptr && f.Fiche_intro->Visible());
  // With the second library shown, a selected node leaves the detail item as it was.
  if (choisi == nullptr) {
    f.Menu_ajouter_detail.Enabled(false);
  } else if (!f.TreeView1(1).Visible() || !f.fond(1).Visible()) {
    f.Menu_ajouter_detail.Enabled(true);
  }
}

void Items_Seconde(principale& f) {
  for (platform::ui::Menu* item : {&f.Menu_supprimer_detail, &f.Menu_ajouter, &f.Menu_supprimer, &f.Menu_ajouter_detail,
                                   &f.Menu_renommer, &f.Menu_dossier, &f.Menu_dossier_supprimer}) {
    item->Enabled(false);
  }
}

}  // namespace

void Menu_Contextuel_Affiche(principale& fenetre, std::int16_t pane, std::int32_t X, std::int32_t Y,
                             CLS_Bib_ouverture& magasin) {
  // The pane number is kept as text in this tag before the popup opens, so that code run from a
  // menu choice can read which pane it concerns.
  fenetre.Menu_rien0.Tag(platform::vb::Str(platform::vb::Variant(pane)));
  const platform::ui::Node* choisi = fenetre.TreeView1(pane).SelectedItem();
  if (pane == 0) {
    fenetre.Menu_enregistrer.Caption("Copie du fichier " + platform::vb::CStr(magasin.Parametrage_get(Parametre_Titre, 0)));
    Items_Saisie(fenetre, choisi);
  } else {
    fenetre.Menu_enregistrer.Caption("Importer une nouvelle liste d'éléments");
    Items_Seconde(fenetre);
  }
  // Copy and cut depend on the selection alone, in either pane, so they are set outside the
  // branches.
  fenetre.Menu_Copier.Enabled(choisi != nullptr);
  fenetre.Menu_Couper.Enabled(choisi != nullptr);
  fenetre.PopupMenu(fenetre.Menu_context, static_cast<float>(X), static_cast<float>(Y));
}

}  // namespace Hexolar_Mistrel
