// Hexolar's record-sheet pages by tab key: the template's, with the detail grid's page.
#include "heatpumps/principale_hexolar.h"

const std::vector<Onglet_Page>& principale_hexolar::Onglets_Pages() const {
  static const std::vector<Onglet_Page> pages = {{"Techniques", 0}, {"Graphique", 1}, {"Devis", 2}, {"rechercher", 3, true},
                                                 {"detail", 4},     {"Parametre", 5}, {"divers1", 6}};
  return pages;
}
