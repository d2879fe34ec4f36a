// Text lines, text zones and breaks.

#include "printing/cls_imprime.h"

#include <string>

void CLS_Imprime::Ligne_Texte(const std::string& texte, std::int32_t style, std::int32_t x, bool meme_ligne,
                              std::int16_t attributs, std::int16_t mode, std::int16_t remplissage,
                              const std::string& police, float taille) {
  // Closing the table comes first because it advances the line counter and overwrites courant_,
  // which is filled just below.
  Tableau_Fin();
  courant_ = Style_lecture(style);
  courant_.Nature = Nature_Ligne;
  // With the counter at 8 after a line at 7, the step back gives this text Y = 7 too, and the
  // increment at the end returns the counter to 8.
  if (meme_ligne) --compteur_lignes_;
  courant_.Y = compteur_lignes_;
  Appliquer(courant_, {.x = x, .mode = mode, .attributs = attributs, .remplissage = remplissage,
                       .police = police, .taille = taille});
  courant_.Texte = texte;
  Ajouter();
  ++compteur_lignes_;
}

// Unlike a text line, a zone leaves an open table open. Its Y is a position and not a line number,
// yet it still uses up one line of the counter.
void CLS_Imprime::Zone_texte(const std::string& texte, std::int16_t sous_nature, std::int32_t code_position,
                             std::int32_t x, std::int32_t y, std::int32_t style, std::int16_t attributs,
                             std::int16_t mode, std::int16_t remplissage, const std::string& police, float taille,
                             std::int32_t couleur, std::int32_t valeur1, std::int32_t valeur2) {
  courant_ = Style_lecture(style);
  // Codes 1 to 4 replace the caller's coordinates with the four pairings of 0 and -999; any other
  // code keeps x and y as given.
  switch (code_position) {
    case 1:
      x = 0, y = 0;
      break;
    case 2:
      x = -999, y = 0;
      break;
    case 3:
      x = 0, y = -999;
      break;
    case 4:
      x = -999, y = -999;
      break;
    default:
      break;
  }
  Appliquer(courant_, {.mode = mode, .attributs = attributs, .remplissage = remplissage, .police = police,
                       .taille = taille});
  courant_.Texte = texte;
  // The coordinates are assigned directly, after Appliquer, so 0 and -999 are stored as they
  // stand.
  courant_.X = x;
  courant_.Y = y;
  courant_.Sous_Nature = sous_nature;
  if (couleur != 0) courant_.Couleur = couleur;
  if (valeur1 != 0) courant_.Valeur1 = static_cast<float>(valeur1);
  // The value meaning "keep the style's" is -1 here but 0 for valeur1, so Valeur2 can be set to 0
  // and Valeur1 cannot.
  if (valeur2 != -1) courant_.Valeur2 = static_cast<float>(valeur2);
  courant_.Nature = Nature_Zone;
  Ajouter();
  ++compteur_lignes_;
}

// No style is loaded, so the fields not set here keep the values of the last record. Sous_Nature
// separates the breaks: 1 for a line, 2 for a conditional break, 0 for a page.
void CLS_Imprime::Saut_ligne(std::int32_t hauteur) {
  Tableau_Fin();
  courant_.X = hauteur;
  courant_.Y = compteur_lignes_;
  courant_.Nature = Nature_Saut;
  courant_.Sous_Nature = 1;
  Ajouter();
  ++compteur_lignes_;
}

void CLS_Imprime::Saut_page(bool saut, std::int32_t mode_saut) {
  Tableau_Fin();
  courant_.Sous_Nature = 0;
  // A mode outside -2 to 0 is ignored and leaves the Mode of the last record in place.
  if (mode_saut >= -2 && mode_saut <= 0) courant_.Mode = static_cast<std::int16_t>(mode_saut);
  courant_.Attributs = saut ? 1 : 0;
  courant_.Nature = Nature_Saut;
  Ajouter();
  // Line numbers start again at 1 after this record, whether saut is true or false.
  compteur_lignes_ = 1;
}

// Leaves an open table open: its record comes before the table's rows.
void CLS_Imprime::Saut_conditionnel(std::int32_t seuil) {
  courant_.Nature = Nature_Saut;
  // The threshold is carried as text, as the table width is in Tableau_Creation.
  courant_.Texte = std::to_string(seuil);
  courant_.Sous_Nature = 2;
  Ajouter();
  ++compteur_lignes_;
}
