#pragma once
// Units, typed conversion and number formats.

#include "platform/vb/variant.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace GESTWIN {

// Unit codes and their labels, in the order the codes are tested.
using Table_Unites = std::vector<std::pair<std::int32_t, std::string>>;
const Table_Unites& Unites_Departements();     // Dovrane
const Table_Unites& Unites_Pompes_Stations();  // Hexolar and Mistrel
// The table Unite_lbl reads; the departements table until a program chooses its own.
void Unites_Choisir(const Table_Unites& table);

std::string Unite_lbl(std::int32_t code);

platform::vb::Variant Type_Conversion_valide(const platform::vb::Variant& valeur,
                                             std::int32_t& type_propriete);

// Filters a key typed into a cell of the detail grid: the key comes back as it passes,
// changed, or 0 when refused. The result is the text the cell would hold after a key that
// edits it; "" for Enter and Tab, which leave the cell. The position counts the characters
// before the cursor; the selection follows it.
std::string Saisie_Touche_Filtre(const platform::vb::Variant& texte, std::int16_t& touche,
                                 std::int16_t& position, std::int16_t& longueur_selection,
                                 std::int16_t type_saisie, bool modifiable);

platform::vb::Variant Nombre_Formate(const platform::vb::Variant& valeur, const std::string& format);

// A Double, or the 16-bit 0 for a blank or unreadable text.
platform::vb::Variant Valeur_Numerique(const platform::vb::Variant& valeur);

// The decimal separator learned from the system settings at its first use, "," or ".",
// kept for the rest of the run.
std::string Separateur_Decimal_Appris();
// Forgets the learned decimal separator, as at the start of a run.
void Separateur_Decimal_Oublier();

}  // namespace GESTWIN
