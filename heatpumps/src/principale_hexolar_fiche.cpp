// The check boxes of Hexolar's record sheet: the hint of the one that gets the focus, and
// the box of one that names no property.
#include "heatpumps/principale_hexolar.h"

#include "framework/gestwin_barre_etat.h"
#include "recordsheet/fiche.h"

void principale_hexolar::Fiche_Check_GotFocus(std::int16_t Index) {
  const std::int16_t n = Tag_Numero(Fiche_Check(Index).Tag());
  if (n <= 0 || Bib_Ouverte[0] == nullptr || !Propriete_Existe(*Bib_Ouverte[0], n)) return;
  GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information,
                              "Sélectionnez ou non la propriété '" + Bib_Ouverte[0]->Propriete_designation(n) +
                                  "' de l'élément sélectionné...");
}

std::string principale_hexolar::Fiche_Check_Sans_Tag() const {
  return "Err : Principale / fiche_check / N° champ non précisé sur Tag";
}
