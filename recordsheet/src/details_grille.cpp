// The detail grid of the record sheet: its rows filled from the element's lines, the marking
// of the active row, the check of a cell being entered, the help of a column and the save
// of a typed cell into its line.
#include "recordsheet/details_dovrane.h"

#include "framework/drapeaux_programme.h"
#include "framework/gestdde.h"
#include "framework/gestwin_barre_etat.h"
#include "framework/numero_texte.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "recordsheet/fiche.h"
#include "recordsheet/saisie_nombre.h"
#include "recordsheet/types_fiche.h"

namespace {

using platform::ui::Grid;
using platform::vb::Variant;

// Text, BackColor and Lock act on the selected cell, so each access selects first. The selection
// stays where it was put, and a caller that used another cell in between must select its own
// again.
void Cellule(Grid& grille, std::int32_t col, std::int32_t ligne) {
  grille.Col(col);
  grille.Row(ligne);
}

// Column 0 carries the line's code, written there by Details_Remplir. Reading it moves the
// selection to column 0.
std::int16_t Code_Ligne(Grid& grille, std::int32_t ligne) {
  Cellule(grille, 0, ligne);
  return Numero(grille.Text());
}

// The group of a column in the detail heading: property;long designation;entry mode;designation;
std::string Groupe(const std::string& entete, std::int32_t col) {
  return GESTDDE::Champ_Extrait(entete, static_cast<std::int16_t>(col), "\t");
}

// The record number picks the line and the key stays empty. Both the value and its type are read
// from the table that is current, so the detail table must be loaded here.
std::string Texte_Valeur(CLS_Bib_ouverture& bib, std::int16_t propriete, std::int32_t enregistrement) {
  const Variant valeur = bib.Element_Charge(propriete, Variant(), enregistrement);
  return platform::vb::Trim(Valeur_Affichee(valeur, bib.Propriete_type(propriete), ""));
}

}  // namespace

// Marking keeps the meaning of a colour: greys stay grey and signalled cells turn red, while the
// rest turns green. Couleur_Non_Marquee goes back, so a locked cell runs Detail_Gris,
// Detail_Gris_Fonce, Detail_Gris. A colour that is already marked maps to itself, so marking twice
// changes nothing.
std::int32_t Couleur_Marquee(std::int32_t couleur) {
  switch (couleur) {
    case Detail_Gris:
    case Detail_Gris_Fonce: return Detail_Gris_Fonce;
    case Detail_Signale:
    case Detail_Rouge:
    case Detail_Signale_Fort: return Detail_Rouge;
    default: return Detail_Vert;
  }
}

// Three signal colours fall back to one: Detail_Signale_Fort is marked as Detail_Rouge and comes
// back as Detail_Signale.
std::int32_t Couleur_Non_Marquee(std::int32_t couleur) {
  switch (couleur) {
    case Detail_Rouge:
    case Detail_Signale:
    case Detail_Signale_Fort: return Detail_Signale;
    case Detail_Gris:
    case Detail_Gris_Fonce: return Detail_Gris;
    default: return Detail_Blanc;
  }
}

// A row outside the grid is ignored, so callers may pass 0 or a row that has gone. Column 0, which
// holds the code, keeps its colour.
void Ligne_Marquer(Grid& grille, std::int32_t ligne, bool marquee) {
  if (ligne < 1 || ligne > grille.MaxRows()) return;
  for (std::int32_t col = 1; col <= grille.MaxCols(); ++col) {
    Cellule(grille, col, ligne);
    grille.BackColor(marquee ? Couleur_Marquee(grille.BackColor()) : Couleur_Non_Marquee(grille.BackColor()));
  }
}

// The lock is read from the background colour and not from the grid's own Lock. Both greys count,
// so a locked cell stays locked while its row is marked. A new colour for locked cells must be
// added here and in the two colour functions. The tested cell is left selected.
bool Cellule_Verrouillee(Grid& grille, std::int32_t col, std::int32_t ligne) {
  Cellule(grille, col, ligne);
  const std::int32_t couleur = grille.BackColor();
  return couleur == Detail_Gris || couleur == Detail_Gris_Fonce;
}

void Details_Remplir(Fiche& fiche, CLS_Bib_ouverture& bib, std::int16_t element, Table_Details::Ordre ordre) {
  if (fiche.Liaison_Detail <= 0) return;
  Grid& grille = fiche.Controles().vaSpread1;
  // Declared before the table object, so it is released last: the first table is current again by
  // the time the loading guard ends.
  const Chargement_Fiche_Garde chargement;
  Table_Details table(bib, fiche.Liaison_Detail, element);
  const std::vector<std::int16_t> lignes = table.Lignes(ordre);
  grille.MaxRows(static_cast<std::int32_t>(lignes.size()));
  for (std::size_t k = 0; k < lignes.size(); ++k) {
    const auto ligne = static_cast<std::int32_t>(k + 1);
    std::int32_t enregistrement = 0;
    // Finds the record once per line; its number then serves every column of the row.
    bib.Element_Charge(0, Variant(lignes[k]), enregistrement);
    Cellule(grille, 0, ligne);
    grille.Text(std::to_string(lignes[k]));
    for (std::int32_t col = 1; col <= grille.MaxCols(); ++col) {
      const auto propriete = Numero(Groupe(fiche.Entete_Detail, col));
      // The owner key ties the line to its element and the line code identifies it, so neither may
      // be typed over. The grey set below is what Cellule_Verrouillee looks for later.
      const bool verrou = propriete == table.Propriete_Proprietaire() || propriete == Ligne_Code;
      Cellule(grille, col, ligne);
      grille.Text(propriete > 0 ? Texte_Valeur(bib, propriete, enregistrement) : "");
      grille.Lock(verrou);
      grille.BackColor(verrou ? Detail_Gris : Detail_Blanc);
    }
  }
}

Details::~Details() = default;

Details_Dovrane::Details_Dovrane(const std::unique_ptr<Fiche>& fiche) : fiche_(fiche) {}

std::int16_t Details_Dovrane::Propriete_Colonne(std::int32_t col) const {
  if (col < 1) return 0;
  return Numero(Groupe(fiche().Entete_Detail, col));
}

// Decides where the cursor may land. A refused move sets cancel and calls Deplacer with another
// target; an accepted one ends in Cellule_Entree.
void Details_Dovrane::Details_Cellule_Entre(Grid& grille, std::int32_t col, std::int32_t /*row*/, std::int32_t& new_col,
                                            std::int32_t& new_row, bool& cancel) {
  if (new_col < 1 || new_row < 1) return;
  Cellule(grille, 1, new_row);
  // When lines are filled from their first column, a row with that cell still blank accepts no
  // other column, and the cursor is sent to column 1 of the same row.
  if (Ligne_Remplie_Depuis_Premiere_Colonne() && new_col != 1 && platform::vb::Trim(grille.Text()).empty()) {
    cancel = true;
    Deplacer(new_col, new_row, 1, new_row);
    return;
  }
  if (Cellule_Verrouillee(grille, new_col, new_row)) {
    cancel = true;
    // Steps over the locked cell in the direction of travel: from column 2 onto locked column 3 it
    // goes on to 4, from column 4 onto 3 it goes to 2. A vertical move, where both columns are
    // equal, steps left.
    const std::int32_t suivante = col >= new_col ? new_col - 1 : new_col + 1;
    const bool au_bord = suivante < 1 || suivante > grille.MaxCols();
    if (au_bord && Bord_Curseur_Reste()) return;
    // Past the last column there is no cell to land on: the move goes back where it started.
    Deplacer(new_col, new_row, suivante > grille.MaxCols() ? col : suivante, new_row);
    return;
  }
  Cellule_Entree(new_col, new_row);
}

void Details_Dovrane::Cellule_Entree(std::int32_t /*col*/, std::int32_t /*row*/) {
  GESTWIN::Barre_Etat_Message(fiche().Controles().fenetre, GESTWIN::Information,
                              "Appuyez sur la barre d'espace pour sélectionnez une autre station...");
}

void Details_Dovrane::Details_Clic_Vide(Grid& /*grille*/, std::int32_t /*col*/, std::int32_t /*row*/,
                                        CLS_Bib_ouverture& /*bib*/, std::int16_t /*element*/) {}

void Details_Dovrane::Details_Cellule_Clic(Grid& grille, std::int32_t col, std::int32_t row, CLS_Bib_ouverture& /*bib*/,
                                           std::int16_t /*element*/) {
  // Column 1 is filled by a selection command instead of typing. Columns 2 to 4 do nothing on a
  // click here, and the others open for editing at once.
  if (col == 1) {
    Commande("selection");
  } else if (col < 2 || col > 4) {
    Cellule(grille, col, row);
    grille.Action(platform::ui::ActionActiveCell);
    grille.EditMode(true);
  }
}

void Details_Dovrane::Details_Colonne_Aide(std::int32_t col, std::int32_t /*row*/, std::int16_t /*mode*/,
                                           bool /*change_made*/) {
  static const char* const textes[] = {
      "Désignation du matériau utilisé sur cet élément pour composer la paroi. ",
      "Epaisseur du matériau utilisé en cm. ",
      "Conductivité thermique du matériau en W/M.°C ou   0 si résistance connue.",
      "Résistance thermique du matériau en m2.°C/W.",
      "Pourcentage du matériau si l'élément est discontinu.",
  };
  // Keeps the index col - 1 within the five texts.
  if (col < 1 || col > 5) return;
  GESTWIN::Barre_Etat_Message(fiche().Controles().fenetre, GESTWIN::Information, textes[col - 1]);
}

void Details_Dovrane::Details_Change(Grid& grille, std::int32_t col, std::int32_t row, CLS_Bib_ouverture& bib,
                                     std::int16_t element) {
  Details_Cellule_Enregistre(bib, grille, element, col, row);
}

bool Details_Dovrane::Details_Cellule_Enregistre(CLS_Bib_ouverture& bib, Grid& grille, std::int16_t element,
                                                 std::int32_t col, std::int32_t row) {
  if (col < 1 || row < 1 || row > grille.MaxRows()) return false;
  // Reading the code selects column 0, which is why Ligne_Cellule_Enregistre selects the typed
  // cell again before taking its text.
  return Ligne_Cellule_Enregistre(bib, grille, element, col, row, Code_Ligne(grille, row));
}

// Returns true only when the store has taken a new value. The early returns leave the cell as it
// is; after them the cell is rewritten from the record, whether or not the save went through.
bool Details_Dovrane::Ligne_Cellule_Enregistre(CLS_Bib_ouverture& bib, Grid& grille, std::int16_t element,
                                               std::int32_t col, std::int32_t row, std::int16_t ligne) {
  const std::int16_t propriete = Propriete_Colonne(col);
  if (ligne <= 0 || propriete <= 0) return false;
  Cellule(grille, col, row);
  const std::string texte = grille.Text();
  Table_Details table(bib, fiche().Liaison_Detail, element);
  if (!table.Trouvee()) return false;
  std::int32_t enregistrement = 0;
  bib.Element_Charge(0, Variant(ligne), enregistrement);
  if (enregistrement <= 0) return false;
  const std::string stocke = Texte_Valeur(bib, propriete, enregistrement);
  // Compares with the stored value in its displayed form, so leaving a cell untouched takes no
  // undo snapshot and writes nothing.
  if (platform::vb::Trim(texte) == stocke) return false;
  Variant valeur(texte);
  // Only a value the check takes and that changes the line takes the snapshot, right before
  // it is written.
  const bool enregistre = !Cellule_Verrouillee(grille, col, row) && Saisie_Nombre_Valide(bib, propriete, valeur) &&
                          !bib.Valeur_Tenue(enregistrement, propriete, valeur) && table.Sur_Premiere_Table(Memoriser) &&
                          bib.Element_Sauve(Variant(ligne), propriete, valeur, nullptr, enregistrement);
  // The cell shows what the line holds: a refused value goes, a kept one as stored.
  const Chargement_Fiche_Garde chargement;
  Cellule(grille, col, row);
  grille.Text(Texte_Valeur(bib, propriete, enregistrement));
  if (enregistre) {
    // The designation must be read before the function ends, while the table object still keeps
    // the detail table current.
    GESTWIN::Barre_Etat_Message(fiche().Controles().fenetre, GESTWIN::Alerte,
                                "La propriété '" + bib.Propriete_designation(propriete) +
                                    "' de la ligne détail a été modifiée !");
  }
  return enregistre;
}
