// The record sheet's pages: each belongs to pane 0's record-sheet display and to the kind of
// node the tree names. Leaving that display hides them all; a page that shows an element is
// on show only while the tree names one, the family page standing in its place otherwise, so
// that no field of an element is shown or typed into under a family.
#include "mainwindow/principale.h"

#include <algorithm>

void principale::Pages_Cadres_Cacher() {
  if (SSPanel1 != nullptr) SSPanel1->Visible(false);
  for (platform::ui::Frame* page : fiche.Elements()) page->Visible(false);
  for (const Onglet_Page& onglet_page : Onglets_Pages()) {
    if (!onglet_page.page.has_value()) continue;
    if (platform::ui::Frame* cadre = Cadre_Page(*onglet_page.page)) cadre->Visible(false);
  }
}

void principale::Page_Accorder() {
  if (Mode_Affichage_Lu(0) != Affichage_Fiche || !onglet->Visible()) return;
  const std::vector<Onglet_Page>& pages = Onglets_Pages();
  const auto courante =
      std::find_if(pages.begin(), pages.end(), [this](const Onglet_Page& p) { return p.page == Page_Fiche; });
  const bool sans_element = courante != pages.end() && courante->sans_element;
  const bool montree = sans_element || Element_Numero() > 0;
  if (platform::ui::Frame* cadre = Cadre_Page(Page_Fiche)) cadre->Visible(montree);
  Fiche_intro->Visible(!montree);
  // The stations panel belongs to the technical page of a département.
  if (SSPanel1 != nullptr && (!montree || Page_Fiche != 0)) SSPanel1->Visible(false);
}
