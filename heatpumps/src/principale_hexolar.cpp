// Hexolar's main window and its own controls, built from its design.
#include "heatpumps/principale_hexolar.h"

#include "framework/cls_programme.h"
#include "heatpumps/details_hexolar.h"
#include "heatpumps/principale_dessin_hexolar.h"

#include <memory>
#include <stdexcept>

// The base class builds the common window from the same design; the body then adds Hexolar's own
// controls and connects them.
principale_hexolar::principale_hexolar()
    : principale_hexolar_mistrel(Profil_Bibliotheque_Hexolar(), Dessin_Hexolar(), Programme_Fiche::Hexolar) {
  // The chooser's text names a file: it is always one of its entries, never typed.
  const Fabrique liste = [this](const Dessin_Fenetre::Controle& d, platform::ui::Container& dans) -> platform::ui::Member& {
    Combo1 = std::make_unique<platform::ui::ComboBox>(dans, d.nom, -1, platform::ui::vbComboDropdownList);
    return *Combo1;
  };
  // Each supplementary control of the design is paired by name with the factory that fills its
  // member. This must run before Fournisseurs_Relier and the saisie_c1 line, which dereference
  // those pointers.
  Controles_Construire(Dessin().supplementaires, {{"Combo1", liste},
                                                  {"Command2", Unique(Command2)},
                                                  {"Command3", Unique(Command3)},
                                                  {"Command4", Unique(Command4)},
                                                  {"saisie_c1", Unique(saisie_c1)}});
  Fournisseurs_Relier();
  saisie_c1->OnClick = Apres_Saisie([this] { saisie_c1_Click(); });
  Details_Installer(std::make_unique<Details_Hexolar>(Fiche_Services));
  Panneaux_Relier();
  VERIFFAMILLE.OnClick = Apres_Saisie([this] { VERIFFAMILLE_Click(); });
}

// The check of the families works on pane 0 only.
void principale_hexolar::Menu_Contextuel_Affiche(std::int16_t pane, std::int32_t X, std::int32_t Y,
                                                 CLS_Bib_ouverture& magasin) {
  // Set before the base call, which opens the popup, so the menu appears with the right state for
  // this pane.
  VERIFFAMILLE.Enabled(pane == 0);
  principale_hexolar_mistrel::Menu_Contextuel_Affiche(pane, X, Y, magasin);
}

// Finds the main window as the programme's window 1. An absent window and one of another class
// both end as a null pointer and throw, so a caller that gets a reference can use it without a
// test.
principale_hexolar& Principale_Hexolar() {
  CLS_Fenetre* principale = Programme().fenetre(1);
  auto* fenetre = principale != nullptr ? dynamic_cast<principale_hexolar*>(principale->FeuilleVB()) : nullptr;
  if (fenetre == nullptr) throw std::logic_error("Hexolar's dialogs need Hexolar's main window");
  return *fenetre;
}
