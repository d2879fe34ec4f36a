#pragma once
// The two rows of Mistrel's detail grid: row 1 shows the record that the element's first
// detail link points to, row 2 the record of its second, each in the table that its link
// names. A stored value of -999 or less shows as an empty cell, and an empty cell stores -999.

#include "catalogue/cls_bib_ouverture.h"
#include "recordsheet/fiche.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::int16_t Valeur_Vide = -999;

// The link property of a grid row; 0 for a row other than 1 and 2, or a row without link.
std::int16_t Lien_Ligne(const Fiche& fiche, std::int32_t row);
// The code of the record that the element's link points to; 0 when it points to none that
// the linked table holds. The store is left on its first table.
std::int16_t Code_Lie(CLS_Bib_ouverture& magasin, std::int16_t element, std::int16_t lien);
// The property of the linked table that a column shows, by the column description.
std::int16_t Propriete_Colonne_Liee(const std::string& colonnes, std::int32_t col);
// The texts of the `colonnes` columns for the record linked through `lien` ("" for each
// when it links none). The store is left on its first table.
std::vector<std::string> Textes_Lies(CLS_Bib_ouverture& magasin, std::int16_t element, std::int16_t lien,
                                     const std::string& colonnes, std::int32_t nombre);
// The cell's text of property p of the record `enregistrement` of the current table.
std::string Texte_Lie(CLS_Bib_ouverture& magasin, std::int32_t enregistrement, std::int16_t p);
