// The table of each pane: sorting by a column, a row click that makes its element current,
// and the second click on the current row that opens the in-place editor (pane 0 only).
#include "mainwindow/principale.h"
#include "framework/numero_texte.h"

#include "framework/gestdde.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/vb/conversion.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* Ligne_Courante = "saisie OK";

std::int32_t Twips(double valeur) { return static_cast<std::int32_t>(platform::vb::RoundHalfEven(valeur)); }

}  // namespace

std::int16_t principale::Colonne_Sous(platform::ui::ListView& vue, std::int32_t x) {
  platform::ui::ColumnHeaderCollection& colonnes = vue.ColumnHeaders();
  // The columns scrolled out of view on the left lie before the table's edge.
  x += vue.ScrollLeft();
  std::int32_t total = 0;
  for (std::int16_t c = 1; c <= colonnes.Count(); ++c) {
    total += colonnes(c).Width();
    if (total > x) return c;
  }
  return 0;
}

void principale::Tableau_Relier() {
  using platform::ui::Control;
  using platform::ui::ListView;
  ListView1.On(&ListView::OnColumnClick, [this](std::int16_t pane, platform::ui::ColumnHeader& colonne) {
    ListView1_ColumnClick(pane, colonne);
  });
  ListView1.On(&Control::OnMouseDown, [this](std::int16_t pane, std::int16_t bouton, std::int16_t shift, float x,
                                             float y) { ListView1_MouseDown(pane, bouton, shift, x, y); });
  ListView1.On(&Control::OnMouseUp, [this](std::int16_t pane, std::int16_t bouton, std::int16_t shift, float x,
                                           float y) { ListView1_MouseUp(pane, bouton, shift, x, y); });
  // A key that moves the highlight makes its row's element the current one.
  ListView1.On(&Control::OnKeyUp, [this](std::int16_t pane, std::int16_t&, std::int16_t) {
    if (Tableau_Ligne_Suivre(pane)) Tableau_Ligne_Indiquer(pane);
  });
}

void principale::Tableau_Ligne_Indiquer(std::int16_t pane) {
  GESTWIN::Barre_Etat_Message(
      *this, GESTWIN::Information,
      pane == 0 ? "Un simple clic sur une donnée de la ligne sélectionnée permet de modifier la donnée concernée."
                : "Cliquez sur la commande 'Saisie' de la partie Bibliothéque Standard pour modifier ces donnée.");
}

bool principale::Tableau_Ligne_Suivre(std::int16_t Index) {
  const auto i = static_cast<std::size_t>(Index);
  platform::ui::ListView& vue = ListView1(Index);
  platform::ui::ListItem* rangee = vue.SelectedItem();
  if (rangee == nullptr) return false;
  if (GESTDDE::Champ_Position(Element_Courant[i], rangee->Tag(), ";") > 0) {
    vue.Tag(Ligne_Courante);
    return false;
  }
  if (CLS_Bib_ouverture* magasin = Bib_Ouverte[i].get()) {
    std::int16_t code = Numero(rangee->Tag());
    magasin->Arbre_active_ligne(TreeView1(Index), code, Famille_Courante[i]);
  }
  Element_Courant[i] = " " + rangee->Tag() + ";";
  vue.Tag("");
  return true;
}

void principale::ListView1_ColumnClick(std::int16_t Index, platform::ui::ColumnHeader& colonne) {
  Tableau_Trier(Index, Numero(colonne.Tag()));
}

// A second sort by the same property reverses the order, a third restores it.
void principale::Tableau_Trier(std::int16_t pane, std::int16_t propriete) {
  CLS_Bib_ouverture* magasin = Bib_Ouverte[static_cast<std::size_t>(pane)].get();
  if (magasin == nullptr || propriete <= 0) return;
  std::int16_t& tri = Colonne_Tri[static_cast<std::size_t>(pane)];
  const std::int16_t cle = propriete == std::abs(tri) ? static_cast<std::int16_t>(-tri) : propriete;
  magasin->Fichier_tri(cle);
  tri = cle;
  affiche_bibli(pane);
  // A user family lists its elements in the order the user gave them; the sort shows them
  // in the order of the sorted file.
  Tableau_Remplir(pane, true);
}

void principale::ListView1_MouseDown(std::int16_t Index, std::int16_t Button, std::int16_t, float x, float y) {
  if (fond_saisie.Visible()) Check1_Click();
  if (Button != platform::ui::vbRightButton) return;
  platform::ui::ListView& vue = ListView1(Index);
  // The column menu takes the button's release: the row under the pointer becomes current
  // now, as its click would make it, so that the menu acts on the row it was opened on.
  if (platform::ui::ListItem* rangee = vue.HitTest(x, y)) {
    rangee->Selected(true);
    if (Tableau_Ligne_Suivre(Index)) Tableau_Ligne_Indiquer(Index);
  }
  Menu_Tableau_prepare(Index, Twips(vue.Left() + fond(Index).Left() + x), Twips(vue.Top() + fond(Index).Top() + y));
}

void principale::ListView1_MouseUp(std::int16_t Index, std::int16_t Button, std::int16_t, float x, float y) {
  platform::ui::ListView& vue = ListView1(Index);
  // A release under the rows is on no row: it neither makes one current nor opens the editor.
  if (Button == 0 || vue.HitTest(x, y) == nullptr) return;
  const auto i = static_cast<std::size_t>(Index);
  Tableau_Ligne_Suivre(Index);
  const auto indice = [this](const std::string& texte) {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information, texte);
  };
  if (platform::vb::Val(Element_Courant[i]) <= 0) {
    indice("Pour sélectionner une élément, il suffit d'un clic sur l'une de ses lignes comportant ses données.");
    vue.Tag("");
  } else if (Index == 1 || vue.Tag().empty()) {
    // Pane 1's editor is the other pane's: its rows never open one.
    Tableau_Ligne_Indiquer(Index);
    vue.Tag("");
  } else {
    fond_saisie.Move(Twips(vue.Left() + fond(0).Left() + x), Twips(vue.Top() + fond(0).Top() + y),
                     fond_saisie.Width(), fond_saisie.Height());
    const std::int16_t colonne = Colonne_Sous(vue, Twips(x));
    if (colonne == 0) {
      indice("Un clic sur une colonne permet de modifier la donnée concernée.");
      return;
    }
    platform::ui::ListItem* rangee = vue.SelectedItem();
    if (rangee == nullptr) return;
    Saisie_init(0, colonne, static_cast<std::int16_t>(rangee->Index()));
  }
}
