// Hexolar's main window and its own controls, built from its design.
#include "heatpumps/principale_hexolar.h"

#include "heatpumps/principale_dessin_hexolar.h"

principale_hexolar::principale_hexolar()
    : principale_hexolar_mistrel(Profil_Bibliotheque_Hexolar(), Dessin_Hexolar(), Programme_Fiche::Hexolar) {
  Controles_Construire(Dessin().supplementaires, {{"Combo1", Unique(Combo1)},
                                                  {"Command2", Unique(Command2)},
                                                  {"Command3", Unique(Command3)},
                                                  {"Command4", Unique(Command4)},
                                                  {"saisie_c1", Unique(saisie_c1)}});
  saisie_c1->OnClick = [this] { saisie_c1_Click(); };
}
