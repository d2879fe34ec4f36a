// A click on the node of another catalogue of the pane's catalogue file: the open one is
// saved into its file and that other catalogue of the same file replaces it.
#include "mainwindow/principale.h"

// Each step is checked: the pane keeps its store when the save or the opening fails (the
// store has shown why). Only pane 0 has a record sheet to rebuild.
bool principale::Catalogue_Changer(std::int16_t pane, const std::string& code) {
  std::unique_ptr<CLS_Bib_ouverture>& ouvert = Bib_Ouverte[static_cast<std::size_t>(pane)];
  if (!ouvert->Fichier_base_enregistre("")) return false;
  std::unique_ptr<CLS_Bib_ouverture> autre = Magasin_Nouveau();
  std::string fichier = fond(pane).ToolTipText();
  if (!autre->Fichier_base_ouvre(fichier, code, true)) return false;
  ouvert = std::move(autre);
  if (pane == 0) Fiche_Services->Fiche_init(*ouvert);
  return true;
}
