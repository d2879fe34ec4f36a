#pragma once
// The numbered catalogue parameters kept in the working file "PAR.CNC". Numbers 1 to 4,
// 10 to 12 and 19 to 22 are carried unchanged.

#include <cstdint>

enum Parametre_Catalogue : std::int16_t {
  Parametre_Libelle_Liste = 5,       // property labelling element nodes of the built-in families
  Parametre_Libelle_1 = 6,           // first label property of element nodes
  Parametre_Libelle_2 = 7,           // second label property (0: none)
  Parametre_Libelle_Detail = 8,      // label property of detail-line nodes
  Parametre_Version_Base = 9,
  Parametre_Genre = 13,              // "Bibliothèque Standard" or "Catalogue de l'étude ..."
  Parametre_Etude = 14,              // study name, empty for a standard library
  Parametre_Titre = 15,
  Parametre_Nature = 16,             // kind of element ("Départements")
  Parametre_Famille_Courante = 17,   // tag of the family node selected last
  Parametre_Proprietes_Cachees = 18, // property numbers separated by "|"
  Parametre_Element_Courant = 23,
  Parametre_Compteur_Table_1 = 24,
  Parametre_Compteur_Table_2 = 25,
  Parametre_Nombre = 25,
};
