// The in-place editor of pane 0's table: opening it on a cell, the properties it offers,
// and its preparation for the chosen property (a value box, or the choices of a list).
#include "mainwindow/principale.h"
#include "framework/numero_texte.h"
#include "dialogs/panneau_saisie.h"

#include "catalogue/type_propriete.h"
#include "framework/drapeaux_programme.h"
#include "framework/focus_controle.h"
#include "framework/gestdde.h"
#include "framework/gestwin.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/ui/z_order.h"
#include "platform/vb/conversion.h"
#include "platform/vb/events.h"
#include "platform/vb/strings.h"
#include "recordsheet/saisie_nombre.h"

namespace {

using platform::vb::Variant;

// Edits one table cell through a small panel. Saisie_init checks the row, places the panel and
// fills saisie_titre with the columns that can be typed; saisie_titre_Change then prepares
// Saisie_texte or Saisie_List for the chosen one. The position is kept in control tags, the row in
// Saisie_texte and the column in saisie_titre, so the row must be stored before
// saisie_titre_Change runs. While Chargement_Fiche is raised, the selector's events are ignored,
// which lets code fill it without acting as the user.
constexpr std::size_t Longueur_Libelle = 30;

}  // namespace

void principale::Editeur_Relier() {
  {
    // The starting value is set with the loading flag up and before the handler is attached, so it
    // does not arrive as a click.
    const Chargement_Fiche_Garde chargement;
    Check1.Value(platform::ui::vbChecked);
  }
  Check1.OnClick = [this] { Check1_Click(); };
  saisie_titre.OnClick = [this] { saisie_titre_Click(); };
  Saisie_texte.OnChange = [this] { Saisie_texte_Change(); };
  Saisie_texte.OnKeyPress = [this](std::int16_t& caractere) { Saisie_texte_KeyPress(caractere); };
  Saisie_texte.OnGotFocus = [this] { Saisie_texte_GotFocus(); };
  Saisie_List.OnGotFocus = [this] { Saisie_List_GotFocus(); };
  Saisie_List.OnDblClick = [this] { Saisie_List_DblClick(); };
  Panneau_Saisie_Relier(*this);
}

// A number column takes the keys that a number field of the sheet takes.
void principale::Saisie_texte_KeyPress(std::int16_t& KeyAscii) {
  const std::int16_t colonne = Numero(saisie_titre.Tag());
  platform::ui::ColumnHeaderCollection& colonnes = ListView1(0).ColumnHeaders();
  // The tag may hold no usable column, 0 when no property is chosen; the key then goes through
  // unfiltered.
  if (Bib_Ouverte[0] == nullptr || colonne < 1 || colonne > colonnes.Count()) return;
  Saisie_Nombre_Filtre(*Bib_Ouverte[0], Numero(colonnes(colonne).Tag()), Saisie_texte, KeyAscii);
}

void principale::Saisie_texte_GotFocus() { Editeur_Ligne_Quittee(); }

void principale::Saisie_List_GotFocus() { Editeur_Ligne_Quittee(); }

void principale::Editeur_Ligne_Quittee() {
  // Pending events run before the table's tag is emptied, so they still find its old value.
  platform::vb::DoEvents();
  ListView1(0).Tag("");
}

void principale::Saisie_List_DblClick() { Check1_Click(); }

// A press on a button or on the panel is no commit.
void principale::c_saisie_GotFocus(std::int16_t) { Check1.Enabled(false); }

void principale::c_saisie_MouseDown(std::int16_t, std::int16_t, std::int16_t, float, float) { Check1.Enabled(false); }

// Undoes the disabling done by the press and by the focus it brought.
void principale::c_saisie_MouseUp(std::int16_t, std::int16_t, std::int16_t, float, float) { Check1.Enabled(true); }

void principale::fond_saisie_MouseDown(std::int16_t, std::int16_t, float, float) { Check1.Enabled(false); }

void principale::fond_saisie_MouseUp(std::int16_t, std::int16_t, float, float) { Check1.Enabled(true); }

void principale::Saisie_init(std::int16_t, std::int16_t colonne, std::int16_t ligne) {
  CLS_Bib_ouverture* magasin = Bib_Ouverte[0].get();
  platform::ui::ListView& vue = ListView1(0);
  if (magasin == nullptr || ligne < 1 || ligne > vue.ListItems().Count()) return;
  platform::ui::ColumnHeaderCollection& colonnes = vue.ColumnHeaders();
  // A link whose lines hang on the element's number is no value to type: its lines are
  // edited on the record sheet.
  if (colonne >= 1 && colonne <= colonnes.Count()) {
    if (const std::int16_t p = Numero(colonnes(colonne).Tag()); magasin->Propriete_Lien_Par_Numero(p)) {
      GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information,
                                  "La propriété '" + magasin->Propriete_designation(p) +
                                      "' se modifie sur la fiche de l'élément.");
      return;
    }
  }
  const Variant code(Numero(vue.ListItems()(ligne).Tag()));
  std::int32_t enregistrement = 0;
  std::string libelle = platform::vb::CStr(magasin->Element_Charge(2, code, enregistrement));
  if (magasin->Propriete_Nombre() >= 3) {
    // The first read takes this variable by reference and may have changed it, so the second
    // starts again from 0.
    enregistrement = 0;
    libelle += " / " + platform::vb::CStr(magasin->Element_Charge(3, code, enregistrement));
  }
  // A label of 30 characters stays whole; one of 34 shows its first 30 and three dots.
  if (platform::vb::Len(libelle) > Longueur_Libelle) libelle = platform::vb::Left(libelle, Longueur_Libelle) + "...";
  Saisie_lbl.Caption(libelle);

  // Inside the window's inner area, above the status bar.
  const std::int32_t droite = ScaleWidth();
  const std::int32_t bas = StatusBar1.Top();
  // With an inner width of 10000, a panel 4000 wide at 7000 would end at 11000, so it moves to
  // 5800 and keeps a margin of 200.
  if (fond_saisie.Left() + fond_saisie.Width() > droite) fond_saisie.Left(droite - fond_saisie.Width() - 200);
  if (fond_saisie.Top() + fond_saisie.Height() > bas) fond_saisie.Top(bas - fond_saisie.Height() - 200);
  platform::ui::ZOrder(fond_saisie);  // over the table it edits
  Saisie_texte.Tag(platform::vb::Str(Variant(ligne)));

  std::int16_t choisi = 0;
  {
    const Chargement_Fiche_Garde chargement;
    saisie_titre.Clear();
    for (std::int16_t k = 1; k <= colonnes.Count(); ++k) {
      const auto p = Numero(colonnes(k).Tag());
      // Hidden columns, properties with a negative input format and links are not offered, so
      // positions in the selector differ from column numbers.
      if (colonnes(k).Width() <= 0 || magasin->Propriete_saisie(p) < 0 || magasin->Propriete_Lien_Par_Numero(p)) {
        continue;
      }
      saisie_titre.AddItem(colonnes(k).Text());
      // Counts the offered columns up to the clicked one. If columns 1, 3 and 4 are offered, a
      // click on 4 gives 3, hence index 2; a click on 2 gives 1, hence index 0, the nearest
      // offered column before it. With none before it, the index is -1.
      if (k <= colonne) ++choisi;
    }
    saisie_titre.ListIndex(static_cast<std::int16_t>(choisi - 1));
  }
  // Called by hand because the index was set under the flag, and only after the block has ended,
  // since the function returns at once while the flag is up.
  saisie_titre_Change();
}

void principale::saisie_titre_Click() {
  if (Chargement_Fiche != 0) return;
  saisie_titre_Change();
  if (Saisie_texte.Visible()) {
    ::Focus_Donner(Saisie_texte);
  } else if (Saisie_List.Visible()) {
    ::Focus_Donner(Saisie_List);
  }
}

void principale::saisie_titre_Change() {
  CLS_Bib_ouverture* magasin = Bib_Ouverte[0].get();
  if (Chargement_Fiche != 0 || magasin == nullptr) return;
  platform::ui::ListView& vue = ListView1(0);
  platform::ui::ColumnHeaderCollection& colonnes = vue.ColumnHeaders();
  std::int16_t colonne = 0;
  if (saisie_titre.ListIndex() >= 0) {
    const std::string choix = saisie_titre.Text();
    for (std::int16_t k = 1; k <= colonnes.Count() && colonne == 0; ++k) {
      // The selector holds only heading texts, so the column is found again by its text and the
      // first match wins; headings need to be distinct.
      if (colonnes(k).Text() == choix) colonne = k;
    }
  }
  saisie_titre.Tag(platform::vb::Str(Variant(colonne)));
  const auto ligne = Numero(Saisie_texte.Tag());
  // No property offered before the clicked column: the panel opens on the list of
  // properties alone, and the user picks one.
  if (colonne == 0 || ligne < 1 || ligne > vue.ListItems().Count()) {
    Saisie_texte.Visible(false);
    Saisie_List.Visible(false);
    fond_saisie.Visible(true);
    return;
  }
  platform::ui::ListItem& rangee = vue.ListItems()(ligne);
  const auto p = Numero(colonnes(colonne).Tag());
  // From here to each return, filling the controls does not count as input, even for events that
  // the DoEvents calls below let through.
  const Chargement_Fiche_Garde chargement;
  if (magasin->Propriete_type(p) != Type_Code_Liste) {
    Saisie_List.Visible(false);
    Saisie_texte.Visible(true);
    fond_saisie.Visible(true);
    platform::vb::DoEvents();
    Saisie_texte.Format_affichage(magasin->Propriete_affichage_format(p));
    Saisie_texte.Format(magasin->Propriete_saisie(p));
    Saisie_texte.unite(GESTWIN::Unite_lbl(magasin->Propriete_unite(p)));
    Saisie_texte.ToolTipText(magasin->Propriete_designation_longue(p));
    // Column 1 is the row's own text and the others are its sub-items, one lower: column 3 reads
    // SubItems(2). The opening value is also kept in saisie_ouverte_.
    saisie_ouverte_ = colonne == 1 ? rangee.Text() : rangee.SubItems(static_cast<std::int16_t>(colonne - 1));
    Saisie_texte.Text(saisie_ouverte_);
    ::Focus_Donner(Saisie_texte);
    // What is typed replaces the value.
    Saisie_texte.SelStart(0);
    Saisie_texte.SelLength(static_cast<std::int32_t>(platform::vb::Len(Saisie_texte.Text())));
    return;
  }
  Saisie_List.Visible(true);
  Saisie_List.Clear();
  // For a list property, the display format is the name under which its choices are loaded.
  const std::string nom = magasin->Propriete_affichage_format(p);
  const std::string libelles = magasin->QCM_charge(nom, 1, ";");
  for (std::int16_t k = 1; k <= GESTDDE::Champ_Nombre(libelles, ";"); ++k) {
    Saisie_List.AddItem(GESTDDE::Champ_Extrait(libelles, k, ";"));
  }
  const std::string codes = magasin->QCM_charge(nom, 0, ";");
  std::int32_t enregistrement = 0;
  const Variant code(Numero(rangee.Tag()));
  // The stored code is read from the library instead of the cell, because it is searched among
  // codes, not labels.
  const std::string valeur = platform::vb::CStr(magasin->Element_Charge(p, code, enregistrement));
  // Codes and labels must come in the same order: with codes A;B;C, the value B is at position 2
  // and selects index 1. A position of 0 would give -1, no selection.
  Saisie_List.ListIndex(static_cast<std::int16_t>(GESTDDE::Champ_Position(codes, valeur, ";") - 1));
  Saisie_texte.Visible(false);
  fond_saisie.Visible(true);
  platform::vb::DoEvents();
  ::Focus_Donner(Saisie_List);
}
