// The temperature-frequency page: the days of each whole outside temperature from -25 to
// -5 °C in vaSpread2(0) and from -4 to 18 °C in vaSpread2(1), one data row each.
#include "stations/principale_mistrel.h"

#include "catalogue/cls_bib_ouverture.h"
#include "framework/drapeaux_programme.h"
#include "framework/gestwin_texte_affiche.h"
#include "platform/ui/keys.h"
#include "stations/ligne_detail_station.h"
#include "surlignage_grille.h"

#include <array>

namespace {

using platform::ui::Grid;

// The two grids form one run of temperatures: 21 columns from -25 end at -25 + 21 - 1 = -5, and 23
// columns from -4 end at 18. A change to a start or a width must keep the two joined.
constexpr std::array<std::int32_t, 2> kPremiere_Temperature{-25, -4};
constexpr std::array<std::int32_t, 2> kColonnes{21, 23};
constexpr std::int32_t kLigne_Jours = 1;

// Columns count from 1, hence the - 1: column 3 of the second grid is -4 + 3 - 1 = -2.
std::int32_t Temperature(std::int16_t grille, std::int32_t colonne) {
  return kPremiere_Temperature[static_cast<std::size_t>(grille)] + colonne - 1;
}

// The zero in Touche_Acceptee makes the KeyPress that follows drop its character; the zero in
// KeyCode leaves the grid no key to act on.
void Touche_Consommee(std::int16_t& KeyCode) {
  Touche_Acceptee = 0;
  KeyCode = 0;
}

}  // namespace

// Both grids are emptied before the station is looked at, so with no station shown the page stays
// blank instead of keeping the previous one's days.
void principale_mistrel::affiche_frequence() {
  for (std::int16_t i = 0; i <= 1; ++i) {
    Grid& grille = vaSpread2(i);
    grille.Row(kLigne_Jours);
    for (std::int32_t c = 1; c <= kColonnes[static_cast<std::size_t>(i)]; ++c) {
      grille.Col(c);
      grille.Text("");
    }
  }
  const std::int16_t station = Station_Affichee();
  if (station == 0) return;
  // Sized for the wider grid; the first one uses only 21 of the 23 places.
  std::array<std::array<bool, 23>, 2> remplies{};
  for (const Ligne_detail_station& ligne : Lignes_Station(*Bib_Ouverte[0], station, Donnee_Frequence)) {
    for (std::int16_t i = 0; i <= 1; ++i) {
      // The reverse of Temperature(), tried on both grids. A line at -4 gives column 22 in the
      // first, past its 21, and column 1 in the second. A temperature outside -25 to 18 fits
      // neither and is not shown.
      const double colonne = ligne.colonne - kPremiere_Temperature[static_cast<std::size_t>(i)] + 1;
      if (colonne < 1 || colonne > kColonnes[static_cast<std::size_t>(i)]) continue;
      // A second line of the same temperature stays hidden: the cell shows the line it saves into.
      bool& remplie = remplies[static_cast<std::size_t>(i)][static_cast<std::size_t>(colonne) - 1];
      if (remplie) continue;
      remplie = true;
      Grid& grille = vaSpread2(i);
      grille.Col(static_cast<std::int32_t>(colonne));
      grille.Row(kLigne_Jours);
      grille.Text(GESTWIN::Texte_Affiche(ligne.donnee));
    }
  }
}

// Only edits of the user's are saved: while a sheet is loading, the cells change because the
// program fills them. The grid is put on the changed cell first, since the save reads the text of
// the grid's current cell.
void principale_mistrel::vaSpread2_Change(std::int16_t Index, std::int32_t Col, std::int32_t Row) {
  if (Chargement_Fiche != 0) return;
  Grid& grille = vaSpread2(Index);
  if (Col < 1 || Col > kColonnes[static_cast<std::size_t>(Index)] || Row != kLigne_Jours) return;
  const std::int16_t station = Station_Affichee();
  if (station == 0) return;
  grille.Col(Col);
  grille.Row(Row);
  Cellule_Station_Enregistrer(grille, station, Donnee_Frequence, static_cast<std::int16_t>(Temperature(Index, Col)));
}

// Touche_Acceptee keeps the key for vaSpread2_KeyPress, which lets the character through unless a
// case here has set it back to 0.
void principale_mistrel::vaSpread2_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t) {
  if (Chargement_Fiche != 0) return;
  Touche_Acceptee = KeyCode;
  Grid& grille = vaSpread2(Index);
  grille.Col(grille.ActiveCol());
  grille.Row(grille.ActiveRow());
  const std::int32_t colonne = grille.ActiveCol();
  const std::int32_t derniere = grille.MaxCols();
  bool cancel = false;
  switch (KeyCode) {
    case platform::ui::vbKeyReturn:
    case platform::ui::vbKeyRight:
      // Past the last column the move goes on in the first column of the other grid.
      if (colonne >= derniere) {
        Frequence_Passer(Index, 1);
      } else {
        vaSpread2_LeaveCell(Index, colonne, grille.ActiveRow(), colonne + 1, grille.ActiveRow(), cancel);
      }
      Touche_Consommee(KeyCode);
      break;
    case platform::ui::vbKeyUp:
    // There is a single data row, so the vertical arrows are swallowed.
    case platform::ui::vbKeyDown:
      Touche_Consommee(KeyCode);
      break;
    case platform::ui::vbKeyLeft:
      // Only the first column needs handling, going to the other grid's last column; elsewhere the
      // key is left to the grid.
      if (colonne == 1) {
        Frequence_Passer(Index, vaSpread2(static_cast<std::int16_t>(1 - Index)).MaxCols());
        Touche_Consommee(KeyCode);
      }
      break;
    default:
      break;
  }
}

// `Index` is taken by reference and comes back as the grid moved to. The grid being left is
// blanked, and its active cell read, before the switch, while `Index` still names it.
void principale_mistrel::Frequence_Passer(std::int16_t& Index, std::int32_t NewCol) {
  vaSpread2_LostFocus(Index);
  Grid& quittee = vaSpread2(Index);
  const std::int32_t colonne = quittee.ActiveCol();
  const std::int32_t ligne = quittee.ActiveRow();
  Index = static_cast<std::int16_t>(1 - Index);
  Grid& grille = vaSpread2(Index);
  if (grille.CanTakeFocus()) grille.SetFocus();
  grille.Col(NewCol);
  grille.Row(kLigne_Jours);
  grille.Action(platform::ui::ActionGotoCell);
  bool cancel = false;
  // Called directly with the old cell and the new one, so that the target is marked in the grid
  // now entered.
  vaSpread2_LeaveCell(Index, colonne, ligne, NewCol, kLigne_Jours, cancel);
}

void principale_mistrel::vaSpread2_KeyPress(std::int16_t, std::int16_t& KeyAscii) {
  if (Touche_Acceptee == 0) KeyAscii = 0;
  surlignage::Separateur_Affiche(KeyAscii);
}

void principale_mistrel::vaSpread2_LeaveCell(std::int16_t Index, std::int32_t, std::int32_t, std::int32_t NewCol,
                                             std::int32_t NewRow, bool&) {
  if (Chargement_Fiche != 0 || NewCol < 1 || NewRow < 1) return;
  // Marking a cell can raise the grid's own LeaveCell; while this guard stands, the handlers set
  // in Pages_Station_Relier ignore it.
  const Drapeau_Garde deplacement(pages_deplacement_);
  surlignage::Cellule_Marquer(vaSpread2(Index), NewCol, NewRow);
}

void principale_mistrel::vaSpread2_LostFocus(std::int16_t Index) { surlignage::Grille_Blanchir(vaSpread2(Index)); }
