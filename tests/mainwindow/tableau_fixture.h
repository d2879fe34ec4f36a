#pragma once
// Dovrane's main window on the standard départements catalogue of the demo suite, pane 0
// in table mode on the family of climatic zone H1.

#include "principale_fixture.h"

#include <cstdint>
#include <string>
#include <vector>

class TableauDemoTest : public PrincipaleTest {
 protected:
  // Starts the window on a copy of the demo catalogue and shows pane 0 as a table.
  void Ouvrir();

  platform::ui::ListView& Vue() const { return fenetre->ListView1(0); }
  CLS_Bib_ouverture& Magasin() const { return *fenetre->Bib_Ouverte[0]; }
  std::string Etat() const { return fenetre->StatusBar1.Panels()(3).Text(); }
  // The column of that caption, 0 when none.
  std::int16_t Colonne(const std::string& legende) const;
  // The middle of a column, in twips from the table's left edge.
  float Milieu(std::int16_t colonne) const;
  // The row Tags (element codes) in display order.
  std::vector<std::string> Codes() const;
  // A click of the left button over that column of the row: the row is selected, then the
  // release reaches the table.
  void Cliquer_Ligne(std::int32_t ligne, std::int16_t colonne, std::int16_t pane = 0);
  // Opens the editor on that row and column: the first click makes the row current, the
  // second one opens the editor.
  void Editer(std::int32_t ligne, const std::string& legende);
  std::string Valeur(const std::string& code, std::int16_t propriete) const;
};
