// The detail-line grid of the record sheet: its events, the leave-cell routine that marks the
// active row and follows its line in the tree, and the save of a typed cell.
#include "mainwindow/principale.h"
#include "framework/numero_texte.h"

#include "framework/drapeaux_programme.h"
#include "recordsheet/details_dovrane.h"

#include <algorithm>

namespace {

using platform::ui::Grid;
using platform::ui::Node;

}  // namespace

// Connects the detail grid to its handlers, which pass the work on to Details_Services and keep
// the active cell in Detail_Colonne and Detail_Ligne. Moves asked for by the grid, by the services
// or by a focus change all go through vaSpread1_LeaveCell, which lets the services refuse them
// before it marks the new row and selects its tree node. Details_Relier has to run before the
// events arrive, since it installs the services that the handlers use without a null test.
void principale::Details_Installer(std::unique_ptr<Details> services) {
  Details_Services = std::move(services);
  // This calls the handler directly, so the details_deplacement_ test made for the grid's own
  // event does not stop it. The local cancel ends here: a refusal is not reported back through
  // this callback.
  Details_Services->Deplacer = [this](std::int32_t col, std::int32_t row, std::int32_t new_col, std::int32_t new_row) {
    bool cancel = false;
    vaSpread1_LeaveCell(col, row, new_col, new_row, cancel);
  };
  Details_Services->Commande = [this](const std::string& cle) {
    Toolbar_details_ButtonClick(Toolbar_details->Buttons()(cle));
  };
  Details_Services->Memoriser = [this] { Modification_Memoriser(); };
}

void principale::Details_Relier() {
  Details_Installer(std::make_unique<Details_Dovrane>(Fiche_Services));
  Grid& grille = *vaSpread1;
  grille.OnChange = [this](std::int32_t col, std::int32_t row) { vaSpread1_Change(col, row); };
  grille.OnClick = [this](std::int32_t col, std::int32_t row) { vaSpread1_Click(col, row); };
  grille.OnDblClick = [this](std::int32_t col, std::int32_t row) { vaSpread1_DblClick(col, row); };
  grille.OnEditMode = [this](std::int32_t col, std::int32_t row, std::int16_t mode, bool change_made) {
    vaSpread1_EditMode(col, row, mode, change_made);
  };
  grille.OnGotFocus = [this] { vaSpread1_GotFocus(); };
  grille.OnLostFocus = [this] { vaSpread1_LostFocus(); };
  grille.OnKeyDown = [this](std::int16_t& touche, std::int16_t shift) { vaSpread1_KeyDown(touche, shift); };
  grille.OnKeyPress = [this](std::int16_t& caractere) { vaSpread1_KeyPress(caractere); };
  grille.OnLeaveCell = [this](std::int32_t col, std::int32_t row, std::int32_t new_col, std::int32_t new_row,
                              bool& cancel) {
    // A leave event raised while vaSpread1_LeaveCell is already at work is ignored, and its cancel
    // argument is left as it came.
    if (!details_deplacement_) vaSpread1_LeaveCell(col, row, new_col, new_row, cancel);
  };
  Toolbar_details->OnButtonClick = Apres_Saisie([this](Button& bouton) { Toolbar_details_ButtonClick(bouton); });
}

void principale::vaSpread1_LeaveCell(std::int32_t Col, std::int32_t Row, std::int32_t NewCol, std::int32_t NewRow,
                                     bool& Cancel) {
  // Held until the return, the early one on Cancel included, so that grid calls made below do not
  // start a second pass through OnLeaveCell.
  const Drapeau_Garde deplacement(details_deplacement_);
  Grid& grille = *vaSpread1;
  Ligne_Marquer(grille, Row, false);
  Details_Services->Details_Cellule_Entre(grille, Col, Row, NewCol, NewRow, Cancel);
  if (Cancel) return;
  // Cells count from 1. When vaSpread1_LostFocus passes 0, 0, the old row loses its mark but
  // Detail_Colonne and Detail_Ligne keep their values, which is how vaSpread1_GotFocus can come
  // back to the same cell.
  const bool cellule = NewCol >= 1 && NewRow >= 1;
  if (cellule) {
    Ligne_Marquer(grille, NewRow, true);
    Detail_Colonne = NewCol;
    Detail_Ligne = NewRow;
  }
  grille.Col(NewCol);
  grille.Row(NewRow);
  grille.Action(platform::ui::ActionActiveCell);
  if (cellule) Detail_Noeud_Selectionner(NewRow);
}

// The node of the row's line, found by the line code of the row header; without one the
// element's node, so that no other line stays selected for a deletion.
void principale::Detail_Noeud_Selectionner(std::int32_t ligne) {
  platform::ui::TreeView& arbre = TreeView1(0);
  const std::int16_t element = Element_Numero();
  Node* noeud_element = nullptr;
  for (std::int32_t i = 1; i <= arbre.Nodes().Count() && noeud_element == nullptr; ++i) {
    Node& noeud = arbre.Nodes()(i);
    // An element number alone is not enough to pick a node: its parent must also carry the current
    // family in its tag.
    if (noeud.Parent() != nullptr && noeud.Parent()->Tag() == Famille_Courante[0] && Numero(noeud.Tag()) == element) {
      noeud_element = &noeud;
    }
  }
  if (noeud_element == nullptr) return;
  // Column 0 is the row header. The grid's Col and Row stay on it afterwards, so later code must
  // set them again before using a cell.
  vaSpread1->Col(0);
  vaSpread1->Row(ligne);
  // A line's key is its element's key, a T and the line code: element key K with row header 3
  // looks for KT3.
  const std::string cle = noeud_element->Key() + "T" + std::to_string(Numero(vaSpread1->Text()));
  Node* choisi = noeud_element;
  for (std::int32_t i = 1; i <= arbre.Nodes().Count(); ++i) {
    if (arbre.Nodes()(i).Key() == cle) {
      choisi = &arbre.Nodes()(i);
      break;
    }
  }
  arbre.SelectedItem(choisi);
}

void principale::vaSpread1_Change(std::int32_t Col, std::int32_t Row) {
  // Changes made while the sheet is being loaded are not the user's and must not reach the
  // services.
  if (Chargement_Fiche != 0) return;
  // A key without a T is not a detail line's, so the node is opened to show the lines below it.
  if (Node* noeud = TreeView1(0).SelectedItem(); noeud != nullptr && noeud->Key().find('T') == std::string::npos) {
    noeud->Expanded(true);
    noeud->EnsureVisible();
  }
  if (Bib_Ouverte[0] != nullptr) {
    Details_Services->Details_Change(*vaSpread1, Col, Row, *Bib_Ouverte[0], Element_Numero());
  }
}

void principale::vaSpread1_Click(std::int32_t Col, std::int32_t Row) {
  if (Bib_Ouverte[0] != nullptr) Details_Services->Details_Clic_Vide(*vaSpread1, Col, Row, *Bib_Ouverte[0], Element_Numero());
}

void principale::vaSpread1_DblClick(std::int32_t Col, std::int32_t Row) {
  if (Bib_Ouverte[0] != nullptr) {
    Details_Services->Details_Cellule_Clic(*vaSpread1, Col, Row, *Bib_Ouverte[0], Element_Numero());
  }
}

// A cell entering its edit mode shows its column's help and takes the editing colour.
void principale::vaSpread1_EditMode(std::int32_t Col, std::int32_t Row, std::int16_t Mode, bool ChangeMade) {
  if (Mode != 1) return;
  Details_Services->Details_Colonne_Aide(Col, Row, Mode, ChangeMade);
  vaSpread1->Col(Col);
  vaSpread1->Row(Row);
  vaSpread1->BackColor(Detail_Edition);
}

void principale::vaSpread1_KeyDown(std::int16_t& KeyCode, std::int16_t Shift) {
  Details_Services->Details_Touche(*vaSpread1, KeyCode, Shift, Detail_Colonne, Detail_Ligne);
}

void principale::vaSpread1_KeyPress(std::int16_t& KeyAscii) {
  if (Bib_Ouverte[0] == nullptr) return;
  Details_Services->Details_Touche_Filtre(*Bib_Ouverte[0], *vaSpread1, KeyAscii, Detail_Colonne, Detail_Ligne);
}

void principale::vaSpread1_GotFocus() {
  // The position can be 0 on arrival: Detail_Supprimer lowers the row before calling, so deleting
  // row 1 gives 0, raised here to 1.
  Detail_Colonne = std::max(Detail_Colonne, 1);
  Detail_Ligne = std::max(Detail_Ligne, 1);
  Grid& grille = *vaSpread1;
  grille.Col(Detail_Colonne);
  grille.Row(Detail_Ligne);
  grille.Action(platform::ui::ActionActiveCell);
  bool cancel = false;
  // Leaving a cell for itself marks its row again and selects its tree node again.
  vaSpread1_LeaveCell(Detail_Colonne, Detail_Ligne, Detail_Colonne, Detail_Ligne, cancel);
  // The toolbar code also calls this handler directly, when the grid may not have the focus; the
  // test avoids asking for a focus it already has.
  if (grille.CanTakeFocus() && !grille.HasFocus()) grille.SetFocus();
}

void principale::vaSpread1_LostFocus() {
  bool cancel = false;
  vaSpread1_LeaveCell(Detail_Colonne, Detail_Ligne, 0, 0, cancel);
}
