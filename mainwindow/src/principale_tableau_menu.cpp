// The column menu of the tables: modify the property under the pointer, sort by it, hide
// its column, show the hidden columns again, store the widths for the table prints.
#include "mainwindow/principale.h"
#include "framework/numero_texte.h"

#include "framework/gestwin_barre_etat.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/vb/conversion.h"

#include <algorithm>
#include <cstdlib>

// The handlers receive no argument: the pane and the property reach them through the tags of
// Menu_Tableau_Rien1 and Menu_Tableau_Colonne_cache, which Menu_Tableau_prepare has to set before
// the menu opens.
void principale::Tableau_Menu_Relier() {
  Menu_Tableau_Modifier.OnClick = [this] { Menu_Tableau_Modifier_Click(); };
  Menu_Tableau_Trier.OnClick = [this] { Menu_Tableau_Trier_Click(); };
  Menu_Tableau_Colonne_cache.OnClick = [this] { Menu_Tableau_Colonne_cache_Click(); };
  Menu_Tableau_Colonne_Montre.OnClick = [this] { Menu_Tableau_Colonne_Montre_Click(); };
  Menu_Tableau_Colonne_Enregistrer.OnClick = [this] { Menu_Tableau_Colonne_Enregistrer_Click(); };
}

// The anchor is in the window's coordinates: the column is looked up at its distance from
// the table's left edge, and the menu opens at the anchor itself.
void principale::Menu_Tableau_prepare(std::int16_t pane, std::int32_t X, std::int32_t Y) {
  const std::string texte_pane = platform::vb::Str(platform::vb::Variant(pane));
  Menu_Tableau_Rien1.Tag(texte_pane);
  Menu_rien0.Tag(texte_pane);
  platform::ui::ListView& vue = ListView1(pane);
  // Takes off the offsets ListView1_MouseDown added to the pointer: with a frame at 50 and a table
  // at 20 in it, an anchor of 170 is 100 inside the table. Colonne_Sous adds the horizontal scroll
  // itself, so it must not be added here.
  const std::int16_t colonne = Colonne_Sous(vue, X - fond(pane).Left() - vue.Left());
  CLS_Bib_ouverture* magasin = Bib_Ouverte[static_cast<std::size_t>(pane)].get();
  // With no column under the pointer or no open store, the tag and the captions are reset too;
  // otherwise they would still name the column of an earlier opening.
  if (colonne == 0 || magasin == nullptr) {
    Menu_Tableau_Colonne_cache.Tag("");
    Menu_Tableau_Colonne_cache.Caption("Cache la colonne...");
    Menu_Tableau_Colonne_cache.Enabled(false);
    Menu_Tableau_Trier.Caption("Trier les éléments...");
    Menu_Tableau_Trier.Enabled(false);
    Menu_Tableau_Modifier.Caption("Modifier la propriété de l'élément");
    Menu_Tableau_Modifier.Enabled(false);
  } else {
    // Column c shows property c + 1, so the first column is property 2. The tag holds the property
    // number, and the handlers that need the column take 1 off again.
    const auto p = static_cast<std::int16_t>(colonne + 1);
    const std::string designation = magasin->Propriete_designation(p);
    Menu_Tableau_Colonne_cache.Tag(std::to_string(p));
    Menu_Tableau_Colonne_cache.Caption("Cache la colonne " + designation);
    Menu_Tableau_Colonne_cache.Enabled(true);
    // Colonne_Tri holds the sorted property, negative once the order is reversed. For property 3,
    // a value of 3 offers the inverse order and the click sorts by -3; after that -3 differs from
    // 3, the plain caption returns, and the next click sorts by 3.
    Menu_Tableau_Trier.Caption(Colonne_Tri[static_cast<std::size_t>(pane)] == p
                                   ? "Trier dans l'ordre inverse les éléments par " + designation
                                   : "Trier les éléments par " + designation);
    Menu_Tableau_Trier.Enabled(true);
    // Only pane 0 can be edited. A right click on a row has already made its element current in
    // ListView1_MouseDown, so the test sees that row's element.
    const bool modifiable = pane == 0 && !Element_Courant[0].empty();
    Menu_Tableau_Modifier.Caption(modifiable ? "Modifier la propriété " + designation + " de l'élément"
                                             : "Modifier la propriété de l'élément");
    Menu_Tableau_Modifier.Enabled(modifiable);
  }
  // These two commands work on the whole table and need no column under the pointer.
  Menu_Tableau_Colonne_Montre.Enabled(true);
  Menu_Tableau_Colonne_Enregistrer.Enabled(true);
  PopupMenu(Menu_Tableau, static_cast<float>(X), static_cast<float>(Y));
}

// Edits the selected row, not a remembered one; nothing happens if the selection is gone.
// Saisie_init takes a column number, hence the 1 taken off the property.
void principale::Menu_Tableau_Modifier_Click() {
  const std::int16_t pane = Numero(Menu_Tableau_Rien1.Tag());
  platform::ui::ListItem* rangee = ListView1(pane).SelectedItem();
  if (rangee == nullptr) return;
  Saisie_init(pane, static_cast<std::int16_t>(Numero(Menu_Tableau_Colonne_cache.Tag()) - 1),
              static_cast<std::int16_t>(rangee->Index()));
}

void principale::Menu_Tableau_Trier_Click() {
  // Tableau_Trier itself ignores a property of 0 or less and a pane without a store.
  Tableau_Trier(Numero(Menu_Tableau_Rien1.Tag()), Numero(Menu_Tableau_Colonne_cache.Tag()));
}

void principale::Menu_Tableau_Colonne_cache_Click() {
  const std::int16_t p = Numero(Menu_Tableau_Colonne_cache.Tag());
  platform::ui::ColumnHeaderCollection& colonnes = ListView1(Numero(Menu_Tableau_Rien1.Tag())).ColumnHeaders();
  // A width of 0 hides the column but leaves it in the collection, so the other columns keep their
  // numbers and their properties. Colonne_Sous passes over it because it adds nothing to the
  // running total. The stored width is not changed here.
  if (p > 0 && p - 1 <= colonnes.Count()) colonnes(static_cast<std::int16_t>(p - 1)).Width(0);
}

// Every hidden column comes back: at its stored width, at its remembered width (200 at
// least) for a column stored as hidden, at 500 when none is known.
void principale::Menu_Tableau_Colonne_Montre_Click() {
  const std::int16_t pane = Numero(Menu_Tableau_Rien1.Tag());
  CLS_Bib_ouverture* magasin = Bib_Ouverte[static_cast<std::size_t>(pane)].get();
  if (magasin == nullptr) return;
  platform::ui::ColumnHeaderCollection& colonnes = ListView1(pane).ColumnHeaders();
  // Property 1 has no column, so the walk starts at 2; it stops at whichever runs out first, the
  // properties or the columns.
  for (std::int16_t p = 2; p <= magasin->Propriete_Nombre() && p - 1 <= colonnes.Count(); ++p) {
    platform::ui::ColumnHeader& colonne = colonnes(static_cast<std::int16_t>(p - 1));
    // The sign carries the state: a negative width is a hidden column's remembered width. A stored
    // -120 comes back at 200, a stored -900 at 900, and 0 at 500. Those cases set the width even
    // if the column is showing, whereas a positive stored width is applied only to a column now at
    // 0, so a visible one keeps the width the user gave it.
    const std::int32_t stockee = magasin->Propriete_affichage_largeur(p);
    if (stockee == 0) {
      colonne.Width(500);
    } else if (stockee < 0) {
      colonne.Width(std::max(std::abs(stockee), 200));
    } else if (colonne.Width() <= 0) {
      colonne.Width(stockee);
    }
  }
}

void principale::Menu_Tableau_Colonne_Enregistrer_Click() {
  const std::int16_t pane = Numero(Menu_Tableau_Rien1.Tag());
  const platform::app::Answer reponse = platform::app::MsgBox(
      "La largeur des colonnes de l'affichage est prise en compte pour l'impression.\r"
      "Mémoriser leur largeur modifiera l'impression en tableau.\r"
      "(Lors de la fermeture de ce programme, confirmer l'enregistrement du fichier afin que cette configuration "
      "soit disponible lors de la prochaine ouverture.",
      platform::app::Buttons::YesNo, platform::app::Icon::Information, platform::app::Identity().title);
  CLS_Bib_ouverture* magasin = Bib_Ouverte[static_cast<std::size_t>(pane)].get();
  // A refusal and a pane without a store end in the same warning. On Yes, the widths handed over
  // are those the table has now, hidden columns included.
  if (reponse == platform::app::Answer::Yes && magasin != nullptr) {
    magasin->Tableau_Parametrage_Sauve(ListView1(pane));
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information,
                                "La configuration des colonnes a été mémorisée pour l'impression.");
  } else {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte, "La configuration des colonnes n'a pas été enregistrée...");
  }
}
