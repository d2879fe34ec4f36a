// Hexolar's main window and its own controls, built from its design.
#include "heatpumps/principale_hexolar.h"

#include "heatpumps/details_hexolar.h"
#include "heatpumps/principale_dessin_hexolar.h"

#include <memory>

principale_hexolar::principale_hexolar()
    : principale_hexolar_mistrel(Profil_Bibliotheque_Hexolar(), Dessin_Hexolar(), Programme_Fiche::Hexolar) {
  // The chooser's text names a file: it is always one of its entries, never typed.
  const Fabrique liste = [this](const Dessin_Fenetre::Controle& d, platform::ui::Container& dans) -> platform::ui::Member& {
    Combo1 = std::make_unique<platform::ui::ComboBox>(dans, d.nom, -1, platform::ui::vbComboDropdownList);
    return *Combo1;
  };
  Controles_Construire(Dessin().supplementaires, {{"Combo1", liste},
                                                  {"Command2", Unique(Command2)},
                                                  {"Command3", Unique(Command3)},
                                                  {"Command4", Unique(Command4)},
                                                  {"saisie_c1", Unique(saisie_c1)}});
  Fournisseurs_Relier();
  saisie_c1->OnClick = [this] { saisie_c1_Click(); };
  Details_Installer(std::make_unique<Details_Hexolar>(Fiche_Services));
  Panneaux_Relier();
}
