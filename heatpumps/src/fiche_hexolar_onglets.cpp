// The pages of Hexolar's tabs, by the clicked tab's position: the general page, the search
// and the coefficient panel, or the family page while no element is selected.
#include "heatpumps/fiche_hexolar.h"

#include "framework/gestwin_barre_etat.h"
#include "platform/app/interaction.h"

namespace {

// The template's positions of its general and search pages.
constexpr std::int16_t Page_Generale = 1;
constexpr std::int16_t Page_Recherche = 3;

}  // namespace

void Fiche_Hexolar::Onglet_Affiche(std::int16_t position, CLS_Bib_ouverture& bib, std::int16_t& element,
                                   const std::string& famille) {
  const auto message = [this](const std::string& texte) {
    GESTWIN::Barre_Etat_Message(c_.fenetre, GESTWIN::Information, texte);
  };
  switch (position) {
    case 0:
    case 1:
      if (c_.Fiche_intro.Visible()) {
        Focus_Donner(c_.aide_ss(0));
        message("Aucun élément n'est sélectionné... Les noms des familles peuvent être modifiés... ");
      } else if (position == 0) {
        message("Schéma Graphique de l'élément...");
      } else {
        Page_Affiche(Page_Generale, bib, element, famille);
      }
      return;
    case 2:
      Page_Affiche(Page_Recherche, bib, element, famille);
      return;
    case 3:
      Fiche_Combo_init(c_.divers1_combo, bib);
      if (c_.divers1_combo.Exists(0) && c_.divers1_combo(0).ListIndex() < 0 && c_.divers1_combo(0).ListCount() > 0) {
        c_.divers1_combo(0).ListIndex(0);
      }
      return;
    default:
      platform::app::MsgBox("Err : Complement / Onglet_Affiche / CP 1");
      return;
  }
}
