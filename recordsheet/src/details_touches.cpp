// The keys of the detail grid: moves that jump or wrap at an edge ask for a second press,
// and the characters typed into a cell are filtered by the entry mode of its column.
#include "recordsheet/details_dovrane.h"

#include "framework/drapeaux_programme.h"
#include "framework/gestdde.h"
#include "framework/gestwin.h"
#include "framework/numero_texte.h"
#include "platform/ui/keys.h"
#include "platform/vb/conversion.h"
#include "recordsheet/fiche.h"

namespace {

using platform::ui::Grid;

// The last column that Right moves within before it goes to the next row.
constexpr std::int32_t Derniere_Colonne_Droite = 5;

}  // namespace

// Clearing KeyCode stops the key itself; Touche_Acceptee at 0 makes Details_Touche_Filtre drop the
// character that goes with it.
void Details_Dovrane::Consommer(std::int16_t& KeyCode) {
  Touche_Acceptee = 0;
  KeyCode = 0;
}

// The first press only sets Appui_Confirme and returns false; the second clears it, moves and
// returns true. A new_col of 0 asks for the confirmation without a move.
bool Details_Dovrane::Sauter(std::int16_t& KeyCode, std::int32_t col, std::int32_t row, std::int32_t new_col,
                             std::int32_t new_row) {
  Consommer(KeyCode);
  if (!Appui_Confirme) {
    Appui_Confirme = true;
    return false;
  }
  Appui_Confirme = false;
  if (new_col > 0) Deplacer(col, row, new_col, new_row);
  return true;
}

void Details_Dovrane::Details_Touche(Grid& grille, std::int16_t& KeyCode, std::int16_t /*Shift*/, std::int32_t col,
                                     std::int32_t row) {
  using namespace platform::ui;
  Touche_Acceptee = KeyCode;
  const std::int32_t colonnes = grille.MaxCols();
  const std::int32_t lignes = grille.MaxRows();
  switch (KeyCode) {
    case vbKeySpace:
      // While a cell is being edited the space is an ordinary character, so it is left to the
      // cell.
      if (grille.EditMode()) return;
      Consommer(KeyCode);
      grille.Col(col);
      grille.Row(row);
      grille.Action(ActionActiveCell);
      grille.EditMode(true);
      return;
    case vbKeyLeft:
      if (col > 1) break;
      // In an open cell of column 1 the key moves the caret, so it isn't taken as a jump.
      if (grille.EditMode() && grille.ActiveCol() == 1 && grille.ActiveRow() == row) return;
      if (row <= 1) {
        // From the first row Left wraps to the last cell of the grid, from other rows to the last
        // column of the row above.
        Sauter(KeyCode, col, row, colonnes, lignes);
      } else {
        Sauter(KeyCode, col, row, colonnes, row - 1);
      }
      return;
    case vbKeyUp: {
      if (row == 1) {
        Sauter(KeyCode, col, row, col, lignes);
        return;
      }
      if (row < 1 || !Cellule_Verrouillee(grille, col, row - 1)) break;
      // Looks for the nearest unlocked cell above: from row 5 with rows 4 and 3 locked the target
      // is row 2. If there is none, the key is left to the grid.
      std::int32_t cible = row - 2;
      while (cible >= 1 && Cellule_Verrouillee(grille, col, cible)) --cible;
      if (cible < 1) break;
      if (Appui_Confirme) {
        Sauter(KeyCode, col, row, col, cible);
      } else {
        Appui_Confirme = true;
      }
      return;
    }
    case vbKeyRight:
      if (col < Derniere_Colonne_Droite) break;
      Sauter(KeyCode, col, row, 1, row >= lignes ? 1 : row + 1);
      return;
    case vbKeyTab:
    case vbKeyReturn:
      if (col == colonnes && row == lignes) {
        // Must be read before Sauter, which sets KeyCode to 0. On the last cell a confirmed Return
        // asks for a new line, and a confirmed Tab goes to the first cell.
        const bool ajout = KeyCode == vbKeyReturn;
        if (Sauter(KeyCode, col, row, ajout ? 0 : 1, 1) && ajout) Commande("ajout");
        return;
      }
      Consommer(KeyCode);
      if (col >= colonnes) {
        Deplacer(col, row, 1, row + 1);
        return;
      }
      Appui_Confirme = false;
      grille.Col(col);
      grille.Row(row);
      // A cell in the Detail_Edition colour keeps the cursor.
      if (grille.BackColor() != Detail_Edition) Deplacer(col, row, col + 1, row);
      return;
    default:
      break;
  }
  // Keys that leave the switch by break cancel a pending confirmation, so an earlier press doesn't
  // count for a later jump.
  Appui_Confirme = false;
}

void Details_Dovrane::Details_Touche_Filtre(CLS_Bib_ouverture& bib, Grid& grille, std::int16_t& KeyAscii,
                                            std::int32_t col, std::int32_t row) {
  if (Touche_Acceptee == 0) {
    KeyAscii = 0;
    return;
  }
  if (col > 0 && fiche().Liaison_Detail > 0) {
    std::int16_t table = 0;
    // The table's name is read from the element table before the switch. The first table is loaded
    // again below even if this load fails.
    if (bib.Fichier_Propriete_charge(bib.Propriete_affichage_format(fiche().Liaison_Detail), table)) {
      const std::string groupe = GESTDDE::Champ_Extrait(fiche().Entete_Detail, static_cast<std::int16_t>(col), "\t");
      // The third field of the column's group is its entry mode.
      const auto mode = Numero(GESTDDE::Champ_Extrait(groupe, 3, ";"));
      grille.Col(col);
      grille.Row(row);
      std::int16_t position = 0;
      std::int16_t selection = 0;
      GESTWIN::Saisie_Touche_Filtre(platform::vb::Variant(grille.Text()), KeyAscii, position, selection, mode, true);
    }
    table = 0;
    bib.Fichier_Propriete_charge("", table);
  }
  // Runs after the filter, which therefore sees the dot as typed. Column 1 keeps its dots.
  if (KeyAscii == '.' && col > 1) KeyAscii = ',';
}
