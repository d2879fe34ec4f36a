// The monthly-data page: the series "Isolation", "Donnée Journalière" and "Température"
// (detail lines of types 2 to 4) in the columns of vaSpread3, the months in its rows.
#include "stations/principale_mistrel.h"

#include "catalogue/cls_bib_ouverture.h"
#include "framework/drapeaux_programme.h"
#include "framework/gestwin_texte_affiche.h"
#include "platform/ui/keys.h"
#include "recordsheet/details.h"
#include "stations/ligne_detail_station.h"
#include "surlignage_grille.h"

#include <array>

namespace {

using platform::ui::Grid;

constexpr std::int32_t kSeries = 3;
constexpr std::int32_t kMois = 12;

// The series' column of a line's data type, 0 for a type the page does not show.
std::int32_t Colonne_Du_Type(std::int16_t type) {
  // Types 2, 3 and 4 give columns 1, 2 and 3. Type 1 gives 0 and type 5 gives 4, both outside the
  // series. vaSpread3_Change goes the other way with Col + 1, so the two must change together.
  const std::int32_t colonne = type - 1;
  return colonne >= 1 && colonne <= kSeries ? colonne : 0;
}

}  // namespace

// Reads the station's lines of every type in one go (type 0) and sorts them by type here, so the
// temperature-frequency lines come along and are skipped.
void principale_mistrel::affiche_Donnee_mensuelle() {
  Grid& grille = *vaSpread3;
  for (std::int32_t r = 1; r <= kMois; ++r) {
    for (std::int32_t c = 1; c <= kSeries; ++c) {
      grille.Col(c);
      grille.Row(r);
      grille.Text("");
    }
  }
  grille.Row(1);
  const std::int16_t station = Station_Affichee();
  if (station == 0) return;
  std::array<std::array<bool, kSeries>, kMois> remplies{};
  for (const Ligne_detail_station& ligne : Lignes_Station(*Bib_Ouverte[0], station, 0)) {
    const std::int32_t colonne = Colonne_Du_Type(ligne.type);
    // For these lines `colonne` is the month. The range check comes before the cast and before the
    // indexing of `remplies`.
    if (colonne == 0 || ligne.colonne < 1 || ligne.colonne > kMois) continue;
    const auto mois = static_cast<std::int32_t>(ligne.colonne);
    // A second line of the same month stays hidden: the cell shows the line it saves into.
    bool& remplie = remplies[static_cast<std::size_t>(mois) - 1][static_cast<std::size_t>(colonne) - 1];
    if (remplie) continue;
    remplie = true;
    grille.Col(colonne);
    grille.Row(mois);
    grille.Text(GESTWIN::Texte_Affiche(ligne.donnee));
  }
}

// The grid's column gives the line's type and its row gives the line's column: an edit in column
// 3, row 5 is saved as type 4, column 5.
void principale_mistrel::vaSpread3_Change(std::int32_t Col, std::int32_t Row) {
  if (Chargement_Fiche != 0) return;
  if (Col < 1 || Col > kSeries || Row < 1 || Row > kMois) return;
  const std::int16_t station = Station_Affichee();
  if (station == 0) return;
  Grid& grille = *vaSpread3;
  grille.Col(Col);
  grille.Row(Row);
  Cellule_Station_Enregistrer(grille, station, static_cast<std::int16_t>(Col + 1), static_cast<std::int16_t>(Row));
}

// Works out the target cell from the key, then moves the marking there by calling
// vaSpread3_LeaveCell itself. The arrows stop at the grid's edges and do not wrap.
void principale_mistrel::vaSpread3_KeyDown(std::int16_t& KeyCode, std::int16_t) {
  if (Chargement_Fiche != 0) return;
  Touche_Acceptee = KeyCode;
  Grid& grille = *vaSpread3;
  const std::int32_t colonne = grille.ActiveCol();
  const std::int32_t ligne = grille.ActiveRow();
  grille.Col(colonne);
  grille.Row(ligne);
  std::int32_t nouvelle_colonne = colonne;
  std::int32_t nouvelle_ligne = ligne;
  switch (KeyCode) {
    case platform::ui::vbKeyReturn:
      // Return runs across the three series and then to the first one of the next month: from
      // column 3, row 4 to column 1, row 5. In column 3, row 12 it stays put.
      if (colonne < kSeries) {
        ++nouvelle_colonne;
      } else if (ligne < kMois) {
        nouvelle_colonne = 1;
        ++nouvelle_ligne;
      }
      break;
    case platform::ui::vbKeyUp:
      if (ligne > 1) --nouvelle_ligne;
      break;
    case platform::ui::vbKeyDown:
      if (ligne < kMois) ++nouvelle_ligne;
      break;
    case platform::ui::vbKeyLeft:
      if (colonne > 1) --nouvelle_colonne;
      break;
    case platform::ui::vbKeyRight:
      if (colonne < kSeries) ++nouvelle_colonne;
      break;
    default:
      break;
  }
  // With no move to make, the key stays as it was and Touche_Acceptee keeps it, so typed
  // characters pass through vaSpread3_KeyPress.
  if (nouvelle_colonne == colonne && nouvelle_ligne == ligne) return;
  bool cancel = false;
  vaSpread3_LeaveCell(colonne, ligne, nouvelle_colonne, nouvelle_ligne, cancel);
  // The move is done, so the key is used up here, and vaSpread3_KeyPress drops the character that
  // goes with it.
  Touche_Acceptee = 0;
  KeyCode = 0;
}

void principale_mistrel::vaSpread3_KeyPress(std::int16_t& KeyAscii) {
  if (Touche_Acceptee == 0) KeyAscii = 0;
  surlignage::Separateur_Affiche(KeyAscii);
}

// The guard keeps the grid's own LeaveCell events out while the colours and the marking change.
void principale_mistrel::vaSpread3_LeaveCell(std::int32_t, std::int32_t Row, std::int32_t NewCol, std::int32_t NewRow,
                                             bool&) {
  if (Chargement_Fiche != 0 || NewCol < 1 || NewRow < 1) return;
  const Drapeau_Garde deplacement(pages_deplacement_);
  Grid& grille = *vaSpread3;
  surlignage::Edition_Terminer(grille);
  // The whole row being left is whitened before the new cell is marked. In the other order, a move
  // within one row would wipe out the new mark. A `Row` below 1 means there is no data row to
  // whiten.
  if (Row >= 1) surlignage::Bloc_Colorer(grille, 1, kSeries, Row, Row, Detail_Blanc);
  surlignage::Cellule_Marquer(grille, NewCol, NewRow);
}

void principale_mistrel::vaSpread3_LostFocus() {
  if (Chargement_Fiche != 0) return;
  surlignage::Grille_Blanchir(*vaSpread3);
}
