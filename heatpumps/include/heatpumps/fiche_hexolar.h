#pragma once
// Hexolar's record sheet: the heat pump's display with its two rules of the sheet
// (fiche_hexolar_affiche.cpp), the pages of its tabs (fiche_hexolar_onglets.cpp), the moves
// between fields in the order of the heat-pump properties (fiche_hexolar_navigation.cpp)
// and the save of a field with its code and family rules (fiche_hexolar_saisie.cpp).

#include "heatpumps/fiche_hexolar_mistrel.h"

#include <cstdint>
#include <string>

class Fiche_Hexolar : public Fiche_Hexolar_Mistrel {
 public:
  Fiche_Hexolar(Fiche_Controles controles, Menus_Detail menus);

  // A default outside temperature for an element without one (-7), and the fields of the
  // supplied and absorbed powers greyed and blanked for a water/water heat pump.
  // The detail grid then shows the element's own lines.
  void Element_Affiche(std::int16_t pane, std::int16_t& element, const std::string& famille, std::int16_t table,
                       CLS_Bib_ouverture& bib) override;
  // The element's lines in the order of their records.
  void Details_Affiche(CLS_Bib_ouverture& bib, std::int16_t element) override;
  void Onglet_Affiche(std::int16_t position, CLS_Bib_ouverture& bib, std::int16_t& element,
                      const std::string& famille) override;
  std::int16_t SaisieTexte_keydown(platform::ui::Control& controle, std::int16_t& KeyCode, std::int16_t Shift) override;
  // The code stays unique, the family combo stores the chosen family's code, a list combo
  // its chosen value's code; each save is confirmed in the status bar.
  bool Saisie_enregistre(CLS_Bib_ouverture& bib, platform::ui::Control& controle, std::int16_t& element) override;
  // A code that an element holds is refused, said on the status bar.
  bool Saisie_Refusee(CLS_Bib_ouverture& bib, std::int16_t propriete, const std::string& texte) override;

  // The value-list page's buttons by their index (fiche_hexolar_listes.cpp): 0 deletes the
  // chosen row after a question, refused while an element of the current table holds it;
  // 1 shows the row's value fields for editing; 2 adds an empty row and edits it; 3 writes
  // the shown fields into the row and builds the sheet again. Other actions do nothing.
  void QCM_liste_gestion(std::int16_t action, CLS_Bib_ouverture& bib);

 private:
  // The code of the row chosen in the list shown, "" for none.
  std::string Rangee_Choisie(CLS_Bib_ouverture& bib);
  void Rangee_Supprimer(CLS_Bib_ouverture& bib, const std::string& liste, const std::string& code);
  // Whether an element holds the row in a property of that list.
  bool Rangee_Utilisee(CLS_Bib_ouverture& bib, const std::string& liste, const std::string& code);
  void Rangee_Editer();
  void Rangee_Confirmer(CLS_Bib_ouverture& bib, const std::string& liste, const std::string& code);

  // The sheet control that carries the property, and whether it takes the focus; nullptr
  // when none does.
  platform::ui::Control* Controle_Propriete(std::int16_t propriete, bool& peut_recevoir);
};
