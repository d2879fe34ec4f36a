// Tables: a header, title rows and data rows, buffered until the table is written out.
// Cell (row, column) lies at index (row - 1) x columns + column; index 0 of the title
// buffer is the header.

#include "printing/cls_imprime.h"

#include "platform/app/interaction.h"

#include <string>

void CLS_Imprime::Tableau_Creation(std::int32_t style, std::int16_t colonnes, std::int32_t x, std::int32_t largeur,
                                   std::int16_t mode, bool encadre, std::int16_t remplissage) {
  // The previous table is written while its buffers and column count still describe it; everything
  // below overwrites them.
  Tableau_Fin();
  titres_.clear();
  donnees_.clear();
  colonnes_ = 0;
  courant_ = Style_lecture(style);
  courant_.Nature = Nature_Titre;
  courant_.Sous_Nature = 0;
  Appliquer(courant_, {.x = x, .mode = mode, .attributs = -1, .remplissage = remplissage, .police = "", .taille = 0});
  // The width value reaches the spooler as the header's text.
  courant_.Texte = std::to_string(largeur);
  // Set after Appliquer so that the header's own code, 999 for a framed table and 0 otherwise,
  // replaces whatever the style had there.
  courant_.Attributs = encadre ? 999 : 0;
  colonnes_ = colonnes;
  titres_.assign(1, courant_);
  // Index 0 of the data buffer is a filler that keeps both buffers numbered alike. A size of 1
  // therefore means no data, which is what Tableau_Fin tests.
  donnees_.assign(1, Enregistrement_Impression{});
}

void CLS_Imprime::Cellule_Ranger(Cellules& tampon, std::int16_t ligne,
                                 std::int16_t colonne) {
  // This is the index of the row's last cell. With 3 columns, row 2 ends at 6, so the buffer grows
  // to 7 and column 1 goes to 6 - 2 = 4. Cells skipped on the way are empty records, and storing a
  // cell twice replaces it.
  const std::size_t fin = static_cast<std::size_t>(ligne) * static_cast<std::size_t>(colonnes_);
  if (tampon.size() < fin + 1) tampon.resize(fin + 1);
  tampon[fin - static_cast<std::size_t>(colonnes_ - colonne)] = courant_;
}

void CLS_Imprime::Tableau_titre(std::int16_t ligne, std::int16_t colonne, const std::string& texte, std::int32_t x,
                                std::int32_t style, std::int16_t remplissage, std::int16_t attributs,
                                std::int16_t mode, const std::string& police, float taille) {
  // Row 0 would make the index in Cellule_Ranger wrap below zero, and a column beyond the last
  // would land in the next row. With no table created colonnes_ is 0, so every column is refused.
  if (ligne < 1 || colonne < 1 || colonne > colonnes_) {
    platform::app::MsgBox("Err : CLS_imprime / Tableau_titre / Indice de colonne incorrect sur titre");
    return;
  }
  courant_ = Style_lecture(style);
  courant_.Sous_Nature = colonne;
  courant_.Texte = texte;
  Appliquer(courant_, {.x = x, .mode = mode, .attributs = attributs, .remplissage = remplissage,
                       .police = police, .taille = taille});
  Cellule_Ranger(titres_, ligne, colonne);
}

// A cell outside the table would land in another row's place: it is not stored.
void CLS_Imprime::Tableau_Donnee(std::int16_t ligne, std::int16_t colonne, const std::string& texte,
                                 std::int32_t style, std::int16_t remplissage, std::int16_t attributs,
                                 std::int16_t mode, const std::string& police, float taille, std::int32_t x) {
  if (ligne < 1 || colonne < 1 || colonne > colonnes_) return;
  // Style -1 starts from what the cell already holds, so its text can be replaced while its look
  // is kept. A cell not yet in the buffer starts from an empty record.
  if (style == -1) {
    const std::size_t indice = static_cast<std::size_t>(ligne - 1) * static_cast<std::size_t>(colonnes_) +
                               static_cast<std::size_t>(colonne);
    courant_ = indice < donnees_.size() ? donnees_[indice] : Enregistrement_Impression{};
  } else {
    courant_ = Style_lecture(style);
  }
  courant_.Sous_Nature = colonne;
  courant_.Nature = Nature_Donnee;
  courant_.Texte = texte;
  // Every negative fill is brought to -1 before it is passed on.
  Appliquer(courant_, {.x = x, .mode = mode, .attributs = attributs,
                       .remplissage = static_cast<std::int16_t>(remplissage < 0 ? -1 : remplissage),
                       .police = police, .taille = taille});
  Cellule_Ranger(donnees_, ligne, colonne);
}

// Writes the rows from index 1, leaving out the header or filler at 0. All cells of a row share
// one line number, and the counter moves once per row. colonnes_ must be above 0, or the outer
// loop would not advance; Tableau_Fin checks this before calling.
void CLS_Imprime::Rangees_Ecrire(Cellules& tampon, std::int16_t nature) {
  const std::size_t colonnes = static_cast<std::size_t>(colonnes_);
  for (std::size_t debut = 1; debut < tampon.size(); debut += colonnes) {
    for (std::size_t colonne = 1; colonne <= colonnes && debut + colonne - 1 < tampon.size(); ++colonne) {
      courant_ = tampon[debut + colonne - 1];
      courant_.Nature = nature;
      courant_.Sous_Nature = static_cast<std::int16_t>(colonne);
      courant_.Y = compteur_lignes_;
      Ajouter();
    }
    ++compteur_lignes_;
  }
}

void CLS_Imprime::Tableau_Fin() {
  // A table with titles but no data row writes nothing, not even its header.
  if (colonnes_ <= 0 || donnees_.size() < 2) return;
  courant_ = titres_[0];
  courant_.Nature = Nature_Titre;
  courant_.Sous_Nature = 0;
  courant_.Y = compteur_lignes_;
  Ajouter();
  Rangees_Ecrire(titres_, Nature_Titre);
  Rangees_Ecrire(donnees_, Nature_Donnee);
  // Emptying the data makes a second call do nothing. Titles and column count stay, so cells added
  // afterwards form a new table under the same header and titles.
  donnees_.assign(1, Enregistrement_Impression{});
}
