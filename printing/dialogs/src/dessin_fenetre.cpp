/*
 * Moves a form's controls to the places given in a table, and lays a status bar along the form's
 * bottom edge.
 */
#include "dessin_fenetre.h"

void Controles_Placer(platform::ui::Form& form, std::span<const Place_Controle> places) {
  for (const Place_Controle& place : places) {
    form.Get<platform::ui::Control>(place.nom, place.index).Move(place.gauche, place.haut, place.largeur, place.hauteur);
  }
}

void Barre_Etat_Aligner(platform::ui::Form& form, platform::ui::StatusBar& barre) {
  // The bar keeps its height: 300 in a form 6000 high puts its top at 5700.
  barre.Move(0, form.ScaleHeight() - barre.Height(), form.ScaleWidth(), barre.Height());
}
