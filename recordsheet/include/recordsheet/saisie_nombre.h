#pragma once
// The number fields of the record sheet: the keys they take and the texts they keep.

#include "catalogue/cls_bib_ouverture.h"
#include "platform/ui/saisie.h"
#include "platform/vb/variant.h"

#include <cstdint>

// A key typed in the field of a numeric property: digits, one decimal separator for a real,
// a minus sign at the head; any other character becomes 0. Control keys pass.
// The property is the field's Tag, or the one given.
void Saisie_Nombre_Filtre(CLS_Bib_ouverture& bib, platform::ui::Saisie& champ, std::int16_t& caractere);
void Saisie_Nombre_Filtre(CLS_Bib_ouverture& bib, std::int16_t propriete, platform::ui::Saisie& champ,
                          std::int16_t& caractere);

// False, after the box that says so, for a text that is no number given to a numeric
// property, or a number that its storage cannot hold; an empty text stays allowed (it
// stores 0). The property is one of the current table, or given by its type.
bool Saisie_Nombre_Valide(CLS_Bib_ouverture& bib, std::int16_t propriete, const platform::vb::Variant& valeur);
bool Saisie_Nombre_Valide(std::int32_t type, const platform::vb::Variant& valeur);
