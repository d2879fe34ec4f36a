#pragma once
// Mistrel's record sheet: a station's display with its two linked rows
// (fiche_mistrel_affiche.cpp), the save of a field without a message
// (fiche_mistrel_saisie.cpp) and the moves between fields in the sheet's two dimensions
// (fiche_mistrel_navigation.cpp).

#include "heatpumps/fiche_hexolar_mistrel.h"

#include <cstdint>
#include <string>

class Fiche_Mistrel : public Fiche_Hexolar_Mistrel {
 public:
  Fiche_Mistrel(Fiche_Controles controles, Menus_Detail menus);

  void Element_Affiche(std::int16_t pane, std::int16_t& element, const std::string& famille, std::int16_t table,
                       CLS_Bib_ouverture& bib) override;
  // The département combo stores the number of the chosen département.
  bool Saisie_enregistre(CLS_Bib_ouverture& bib, platform::ui::Control& controle, std::int16_t& element) override;
  // A UNIQUE value in use that the store replaced is told on the status bar.
  void Valeur_Remplacee_Signaler(CLS_Bib_ouverture& bib, std::int16_t propriete, const std::string& tape,
                                 const std::string& enregistree) override;
  std::int16_t SaisieTexte_keydown(platform::ui::Control& controle, std::int16_t& KeyCode, std::int16_t Shift) override;
  // Row 1 of the grid shows the record of the station's first detail link, row 2 that of
  // its second.
  void Details_Affiche(CLS_Bib_ouverture& bib, std::int16_t element) override;

 private:
  // Gives the focus to the field or combo of the property, when one carries it.
  void Deplacer(std::int16_t propriete, std::int16_t& KeyCode);
};
