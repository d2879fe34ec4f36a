#pragma once
// The number fields of the record sheet, the grids, the table's editor and the multiple edit:
// the keys they take and the texts they keep.

#include "catalogue/cls_bib_ouverture.h"
#include "platform/ui/saisie.h"
#include "platform/vb/variant.h"

#include <cstdint>
#include <optional>
#include <string>

// A key typed in the field of a numeric property: digits, one decimal separator for a real,
// a minus sign at the head; any other character becomes 0. Control keys pass.
// The property is the field's Tag, or the one given.
void Saisie_Nombre_Filtre(CLS_Bib_ouverture& bib, platform::ui::Saisie& champ, std::int16_t& caractere);
void Saisie_Nombre_Filtre(CLS_Bib_ouverture& bib, std::int16_t propriete, platform::ui::Saisie& champ,
                          std::int16_t& caractere);

// Whether the storage of a property of that type holds the number as it is: a whole one once
// rounded, a real one as a 4-byte float without other digits than its own. Any number for
// a type that is no number.
bool Saisie_Nombre_Tenu(std::int32_t type, double nombre);

// Why a property of that type refuses the text typed for it: no number, or a number its
// storage cannot hold; none when it takes it. An empty text stores 0, unless `vide_refuse`.
std::optional<std::string> Saisie_Nombre_Refus(std::int32_t type, const platform::vb::Variant& valeur,
                                               bool vide_refuse = false);

// False, after the box that says so, for a text that the property refuses (above). The
// property is one of the current table, or given by its type.
bool Saisie_Nombre_Valide(CLS_Bib_ouverture& bib, std::int16_t propriete, const platform::vb::Variant& valeur);
bool Saisie_Nombre_Valide(std::int32_t type, const platform::vb::Variant& valeur);
