// The tab click of the record sheet: the page of the clicked tab's key is shown in place of
// the current one, sized, then filled by the sheet's services.
#include "mainwindow/principale.h"

#include "framework/drapeaux_programme.h"
#include "platform/app/interaction.h"

#include <algorithm>

// A tab click looks the tab's key up in this fixed table, hides the current page and makes the
// page found the new Page_Fiche, the number the later steps work from. Page_Accorder then decides
// whether that page may stay visible, and the services size it and, when no sheet is loading and
// pane 0 has a library, fill it for the current element. Pages are matched by key rather than by
// tab position, so their numbers may skip, as from 3 to 5.
const std::vector<Onglet_Page>& principale::Onglets_Pages() const {
  static const std::vector<Onglet_Page> pages = {{"Techniques", 0}, {"Graphique", 1}, {"Devis", 2}, {"rechercher", 3, true},
                                                 {"Parametre", 5},  {"divers1", 6},   {"Details", std::nullopt}};
  return pages;
}

// A negative or absent page gives null, so callers test the pointer before use.
platform::ui::Frame* principale::Cadre_Page(std::int16_t page) {
  return page >= 0 && fiche.Exists(page) ? &fiche(page) : nullptr;
}

bool principale::Onglet_Cle_Choisir(const std::string& cle) {
  platform::ui::TabCollection& onglets = onglet->Tabs();
  for (std::int16_t k = 1; k <= onglets.Count(); ++k) {
    if (onglets(k).Key() != cle) continue;
    onglets(k).Selected(true);
    return true;
  }
  return false;
}

void principale::onglet_Click() {
  platform::ui::Tab* choisi = onglet->SelectedItem();
  if (choisi == nullptr) return;
  const std::string& cle = choisi->Key();
  if (cle != "Techniques" && SSPanel1 != nullptr) SSPanel1->Visible(false);
  if (platform::ui::Frame* cadre = Cadre_Page(Page_Fiche)) cadre->Visible(false);
  const std::vector<Onglet_Page>& pages = Onglets_Pages();
  const auto trouvee = std::find_if(pages.begin(), pages.end(), [&](const Onglet_Page& p) { return p.cle == cle; });
  if (trouvee == pages.end()) {
    platform::app::MsgBox("Err : Feuil_Principale / Onglet_click / CP 1");
  } else if (!trouvee->page.has_value()) {
    // Page_Fiche keeps its old number here, and nothing is sized or filled.
    return;
  } else {
    Page_Fiche = *trouvee->page;
    if (platform::ui::Frame* cadre = Cadre_Page(Page_Fiche)) cadre->Visible(true);
    // This may hide the page just shown, when it needs an element and the tree names none.
    Page_Accorder();
  }
  Fiche_Services->fiche_resize(Page_Fiche);
  if (Chargement_Fiche == 0 && Bib_Ouverte[0] != nullptr) {
    std::int16_t element = Element_Numero();
    Onglet_Affiche(choisi->Index(), element);
  }
}

void principale::Onglet_Affiche(std::int16_t position, std::int16_t& element) {
  Fiche_Services->Onglet_Affiche(position, *Bib_Ouverte[0], element, Famille_Courante[0]);
}
