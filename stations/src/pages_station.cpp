// The station pages of the record sheet: their grids' events, and the station they show.
#include "stations/principale_mistrel.h"

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/type_propriete.h"
#include "framework/drapeaux_programme.h"
#include "framework/gestwin.h"
#include "recordsheet/saisie_nombre.h"
#include "stations/ligne_detail_station.h"

using platform::ui::Grid;

// Connects the grids' events to the page's methods. The handlers capture `this`, so the page must
// outlive any event of its grids; `i` is captured by value because the loop variable is gone when
// they run.
void principale_mistrel::Pages_Station_Relier() {
  for (std::int16_t i = 0; i <= 1; ++i) {
    Grid& grille = vaSpread2(i);
    grille.OnChange = [this, i](std::int32_t col, std::int32_t row) { vaSpread2_Change(i, col, row); };
    grille.OnKeyDown = [this, i](std::int16_t& touche, std::int16_t shift) { vaSpread2_KeyDown(i, touche, shift); };
    grille.OnKeyPress = [this, i](std::int16_t& caractere) { vaSpread2_KeyPress(i, caractere); };
    grille.OnLeaveCell = [this, i](std::int32_t col, std::int32_t row, std::int32_t new_col, std::int32_t new_row,
                                   bool& cancel) {
      // Set while the page itself is moving the marking, when a LeaveCell from the grid would
      // start the same work again.
      if (!pages_deplacement_) vaSpread2_LeaveCell(i, col, row, new_col, new_row, cancel);
    };
    grille.OnLostFocus = [this, i] { vaSpread2_LostFocus(i); };
  }
  Grid& mensuelle = *vaSpread3;
  mensuelle.OnChange = [this](std::int32_t col, std::int32_t row) { vaSpread3_Change(col, row); };
  mensuelle.OnKeyDown = [this](std::int16_t& touche, std::int16_t shift) { vaSpread3_KeyDown(touche, shift); };
  mensuelle.OnKeyPress = [this](std::int16_t& caractere) { vaSpread3_KeyPress(caractere); };
  mensuelle.OnLeaveCell = [this](std::int32_t col, std::int32_t row, std::int32_t new_col, std::int32_t new_row,
                                 bool& cancel) {
    if (!pages_deplacement_) vaSpread3_LeaveCell(col, row, new_col, new_row, cancel);
  };
  mensuelle.OnLostFocus = [this] { vaSpread3_LostFocus(); };
}

// 0 stands for no station, also when no store is open. Callers must test for it before they use
// *Bib_Ouverte[0].
std::int16_t principale_mistrel::Station_Affichee() const {
  return Bib_Ouverte[0] != nullptr ? Element_Numero() : std::int16_t{0};
}

// An entry that is not a valid real number is replaced by the text of the stored line, or by ""
// when the station has none. The grid must already be on the cell, since its text is read and
// written there.
bool principale_mistrel::Cellule_Station_Valide(Grid& grille, std::int16_t station, std::int16_t type,
                                                std::int16_t colonne) {
  if (Saisie_Nombre_Valide(Type_Reel, platform::vb::Variant(grille.Text()))) return true;
  // Putting the old text back is not an edit: under this guard the change handlers, which test
  // Chargement_Fiche, do not save it again.
  const Chargement_Fiche_Garde chargement;
  grille.Text(Ligne_Station_Texte(*Bib_Ouverte[0], station, type, colonne));
  return false;
}

// The entry is checked, converted, and compared with the stored line before anything is written.
// `colonne` is the line's column, a temperature or a month, and not the grid's.
void principale_mistrel::Cellule_Station_Enregistrer(Grid& grille, std::int16_t station, std::int16_t type,
                                                     std::int16_t colonne) {
  if (!Cellule_Station_Valide(grille, station, type, colonne)) return;
  CLS_Bib_ouverture& magasin = *Bib_Ouverte[0];
  const platform::vb::Variant valeur = GESTWIN::Valeur_Numerique(platform::vb::Variant(grille.Text()));
  // Typing the same number again neither notes a modification nor writes to the store.
  if (Ligne_Station_Tient(magasin, station, type, colonne, valeur)) return;
  // Noted ahead of the write, while the store still holds the former value.
  Modification_Memoriser();
  Ligne_Station_Ecrire(magasin, station, type, colonne, valeur);
}

// Takes each of the three grids out of edit mode if a cell is still being edited. The result is
// true in every case, so it tells nothing about whether an entry was accepted.
bool principale_mistrel::Saisie_Programme_Valider() {
  for (Grid* grille : {&vaSpread2(0), &vaSpread2(1), vaSpread3.get()}) {
    if (grille->EditMode()) grille->EditMode(false);
  }
  return true;
}
