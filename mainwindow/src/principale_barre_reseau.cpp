// The element toolbar of each pane: here its display switches.
#include "mainwindow/principale.h"

void principale::Toolbar_reseau_ButtonClick(std::int16_t Index, Button& bouton) {
  const std::string& cle = bouton.Key();
  if (cle != "fiche" && cle != "tableau") return;
  const std::int16_t mode = cle == "fiche" ? Affichage_Fiche : Affichage_Tableau;
  const std::int16_t ancien = Mode_Affichage_Lu(Index);
  Mode_Affichage_Change(Index, ancien == mode ? std::int16_t{Affichage_Arbre} : mode);
}
