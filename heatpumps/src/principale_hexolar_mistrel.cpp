/*
 * Builds a heat-pump window on the template `principale` and chooses its record-sheet services by
 * the program it is made for; the tree's context menu and the element exchange, which reach it
 * through the template's virtual procedures, are passed on to routines outside the window.
 */
#include "heatpumps/principale_hexolar_mistrel.h"

#include "heatpumps/echange_hexolar_mistrel.h"
#include "heatpumps/fiche_hexolar.h"
#include "heatpumps/menu_contextuel_hexolar_mistrel.h"

#include <memory>
#include <utility>

principale_hexolar_mistrel::principale_hexolar_mistrel(Profil_Bibliotheque profil, const Dessin_Fenetre& dessin,
                                                       Programme_Fiche programme)
    : principale(std::move(profil), dessin) {
  // The template's constructor has already run here, so the controls and the two detail menus that
  // the sheet is built on exist.
  const Menus_Detail menus{Menu_ajouter_detail, Menu_supprimer_detail};
  // Mistrel's window puts its own sheet over this one.
  if (programme == Programme_Fiche::Hexolar) {
    Fiche_Services = std::make_unique<Fiche_Hexolar>(Controles_Fiche(), menus);
  } else {
    // The sheet also receives `programme`, which the Hexolar one does without.
    Fiche_Services = std::make_unique<Fiche_Hexolar_Mistrel>(Controles_Fiche(), menus, programme);
  }
}

void principale_hexolar_mistrel::Menu_Contextuel_Affiche(std::int16_t pane, std::int32_t X, std::int32_t Y,
                                                         CLS_Bib_ouverture& magasin) {
  Hexolar_Mistrel::Menu_Contextuel_Affiche(*this, pane, X, Y, magasin);
}

void principale_hexolar_mistrel::Echange_Executer(CLS_Bib_ouverture& bib, std::int16_t element,
                                                  const std::string& famille,
                                                  Gestion_commune::Fenetre_Echange& fenetre) {
  Complement::Gestion_Echange(bib, element, famille, fenetre);
}
