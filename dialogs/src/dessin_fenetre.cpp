/*
 * Finds each control by name and index, then moves it, in table order.
 */
#include "dessin_fenetre.h"

void Controles_Placer(platform::ui::Form& form, std::span<const Place_Controle> places) {
  for (const Place_Controle& place : places) {
    form.Get<platform::ui::Control>(place.nom, place.index).Move(place.gauche, place.haut, place.largeur, place.hauteur);
  }
}
