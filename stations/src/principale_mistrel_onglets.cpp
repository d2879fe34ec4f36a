// Mistrel's record-sheet tabs: the station pages -1 and -2 beside the template's pages, and
// the page display of each tab. The display goes by the tab's key, not its position: the
// sheet's set-up may remove the monthly-data tab, which moves the search tab up.
#include "stations/principale_mistrel.h"

#include "framework/gestwin_barre_etat.h"
#include "platform/app/interaction.h"
#include "platform/vb/events.h"

namespace {

constexpr const char* kEtat_Frequence = "Détail des propriétés de l'élément... ";

}  // namespace

const std::vector<Onglet_Page>& principale_mistrel::Onglets_Pages() const {
  static const std::vector<Onglet_Page> pages = {{"Techniques", 0}, {"FREQUENCE", -1}, {"DM", -2},
                                                 {"Graphique", 1},  {"Devis", 2},      {"rechercher", 3, true},
                                                 {"details", 4},    {"Parametre", 5},  {"divers1", 6}};
  return pages;
}

platform::ui::Frame* principale_mistrel::Cadre_Page(std::int16_t page) {
  if (page >= 0) return principale::Cadre_Page(page);
  const auto station = static_cast<std::int16_t>(-page);
  return DETAIL.Exists(station) ? &DETAIL(station) : nullptr;
}

void principale_mistrel::Onglet_Affiche(std::int16_t position, std::int16_t& element) {
  const auto message = [this](const std::string& texte) {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information, texte);
  };
  platform::ui::TabCollection& onglets = onglet->Tabs();
  if (position < 1 || position > onglets.Count()) {
    platform::app::MsgBox("Err : Complement / Onglet_Affiche / CP 1");
    return;
  }
  const std::string cle = onglets(position).Key();
  CLS_Bib_ouverture& bib = *Bib_Ouverte[0];
  if (cle == "DM") {
    affiche_Donnee_mensuelle();
  } else if (cle == "rechercher") {
    ::Focus_Donner(rech_Combo(0));
    message("Appuyez sur 'Entrée' pour effectuer la recherche...");
  } else if (Fiche_intro->Visible()) {
    if (aide_ss(0).Visible() && aide_ss(0).Enabled()) ::Focus_Donner(aide_ss(0));
    message("Aucun élément n'est sélectionné... Les noms des familles peuvent être modifiés...");
  } else if (cle == "FREQUENCE") {
    affiche_frequence();
    ::Focus_Donner(vaSpread2(0));
    platform::vb::DoEvents();
    message(kEtat_Frequence);
  } else if (cle == "Techniques") {
    Fiche_Services->Element_Affiche(0, element, Famille_Courante[0], 0, bib);
    message("Propriétés générales de l'élément...");
    Fiche_Services->Champ_Principal_Focus(bib, Famille_Courante[0]);
  }
}

// The station page on show is filled with the station the tree names; the status bar then
// speaks of it, not of the family page shown before.
void principale_mistrel::Page_Propre_Remplir() {
  if (DETAIL(1).Visible()) {
    affiche_frequence();
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information, kEtat_Frequence);
  }
  if (DETAIL(2).Visible()) {
    affiche_Donnee_mensuelle();
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information, "");
  }
}
