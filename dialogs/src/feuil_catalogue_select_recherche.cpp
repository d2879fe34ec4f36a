// The catalogue chooser's search panel: one value of a list row, shown and stepped from row
// to row; typing changes the list's display only.
#include "dialogs/feuil_catalogue_select.h"
#include "feuil_catalogue_select_outils.h"

#include "catalogue/cls_bib_ouverture.h"
#include "framework/drapeaux_programme.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/vb/events.h"

namespace {

using catalogue_select::Nombre_Texte;

}  // namespace

// Opens the panel on one cell, with columns and rows counted from 1. A position outside the list
// changes nothing.
void feuil_catalogue_select::Saisie_init(std::int16_t colonne, std::int16_t rangee) {
  platform::ui::ListItemCollection& rangees = ListView1.ListItems();
  if (colonne < 1 || colonne > ListView1.ColumnHeaders().Count() || rangee < 1 || rangee > rangees.Count()) return;
  // Makes closing on loss of focus possible again, after the panel's buttons may have disabled it.
  Check1.Enabled(true);
  Saisie2(0).Intitule(ListView1.ColumnHeaders()(colonne).Text());
  // The two Tags remember the cell being shown; Saisie2_Change and c_saisie_Click find their
  // column and row there.
  Saisie2(0).Tag(Nombre_Texte(colonne));
  Saisie2(1).Tag(Nombre_Texte(rangee));
  const platform::ui::ListItem& ligne = rangees(rangee);
  {
    // Saisie2_Change returns while this guard is set, so loading the value is not taken for
    // typing.
    const Chargement_Fiche_Garde chargement;
    // The first column is the row's own Text and the others are its SubItems, numbered one lower:
    // column 3 is SubItems(2).
    Saisie2(1).Text(colonne < 2 ? ligne.Text() : ligne.SubItems(static_cast<std::int16_t>(colonne - 1)));
  }
  fond_saisie.Visible(true);
  platform::vb::DoEvents();
  if (Saisie2(1).CanTakeFocus()) Saisie2(1).SetFocus();
}

void feuil_catalogue_select::c_saisie_Click(std::int16_t Index) {
  const std::int32_t nombre = ListView1.ListItems().Count();
  if (nombre == 0) return;
  // Button 0 steps back and any other steps forward, wrapping at both ends: in a list of 10, going
  // on from row 10 leads to 1 and back from 1 leads to 10.
  std::int32_t rangee = Numero(Saisie2(1).Tag()) + (Index == 0 ? -1 : 1);
  if (rangee < 1) rangee = nombre;
  if (rangee > nombre) rangee = 1;
  const std::int16_t element = Numero(ListView1.ListItems()(rangee).Tag());
  // The step is given up when the row's element cannot be found among the current tab's nodes, for
  // which Element_Montrer returns 0.
  if (Bib_Catalogue == nullptr || Element_Montrer(element, "") == 0) {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte, "Activez un élément avant de le modifier...");
    return;
  }
  if (Bib_Catalogue->Tableau_active_ligne(ListView1, Nombre_Texte(element) + ";") > 0) {
    // Reopens the panel on the same column of the new row, which also updates the remembered row.
    Saisie_init(Numero(Saisie2(0).Tag()), static_cast<std::int16_t>(rangee));
  }
}

void feuil_catalogue_select::Saisie2_Change(std::int16_t Index) {
  // Only field 1 holds the value; field 0 carries the column's heading.
  if (Chargement_Fiche || Index != 1) return;
  const std::int16_t rangee = Numero(Saisie2(1).Tag());
  const std::int16_t colonne = Numero(Saisie2(0).Tag());
  if (rangee < 1 || rangee > ListView1.ListItems().Count()) return;
  platform::ui::ListItem& ligne = ListView1.ListItems()(rangee);
  if (colonne > 1) {
    ligne.SubItems(static_cast<std::int16_t>(colonne - 1), Saisie2(1).Text());
  } else {
    ligne.Text(Saisie2(1).Text());
  }
}

// Hides the panel and checks the box again, so that the next loss of focus can uncheck it. The
// test avoids setting a value already in place.
void feuil_catalogue_select::Check1_Click() {
  fond_saisie.Visible(false);
  if (Check1.Value() != platform::ui::vbChecked) Check1.Value(platform::ui::vbChecked);
}

// Leaving the value closes the panel, unless one of the panel's own buttons took the focus.
void feuil_catalogue_select::Saisie2_LostFocus(std::int16_t) {
  // Unchecking the box is what closes the panel, through Check1_Click; while the box is disabled
  // the panel stays open.
  if (Check1.Enabled() && Check1.Value() == platform::ui::vbChecked) Check1.Value(platform::ui::vbUnchecked);
}

void feuil_catalogue_select::Saisie2_GotFocus(std::int16_t) { platform::vb::DoEvents(); }

void feuil_catalogue_select::c_saisie_GotFocus(std::int16_t) { Check1.Enabled(false); }

void feuil_catalogue_select::c_saisie_MouseDown(std::int16_t, std::int16_t, std::int16_t, float, float) {
  Check1.Enabled(false);
}

void feuil_catalogue_select::c_saisie_MouseUp(std::int16_t, std::int16_t, std::int16_t, float, float) {
  Check1.Enabled(true);
}

// Pressing on the panel's background starts a drag, during which the panel must not close;
// releasing enables the box again.
void feuil_catalogue_select::fond_saisie_MouseDown(std::int16_t, std::int16_t, float, float) { Check1.Enabled(false); }

void feuil_catalogue_select::fond_saisie_MouseUp(std::int16_t, std::int16_t, float, float) { Check1.Enabled(true); }

void feuil_catalogue_select::fond_saisie_MouseMove(std::int16_t Button, std::int16_t, float x, float y) {
  if (Button != 0) {
    // The panel follows the pointer, so x is measured from a moving edge and the starting point
    // must stay fixed during the drag: pressed at 200 and now at 260, it moves by 60.
    fond_saisie.Left(fond_saisie.Left() + static_cast<std::int32_t>(x - Position_Souris[0]));
    fond_saisie.Top(fond_saisie.Top() + static_cast<std::int32_t>(y - Position_Souris[1]));
    return;
  }
  // Recorded only while no button is held, which gives the drag its starting point.
  Position_Souris[0] = x;
  Position_Souris[1] = y;
}
