#pragma once
// The text of a value as the cells of the windows show it.

#include "platform/vb/variant.h"

#include <string>

namespace GESTWIN {

// A real number in its plain text form with the decimal comma that Nombre_Formate writes,
// any other value as CStr gives it, Null as "".
std::string Texte_Affiche(const platform::vb::Variant& valeur);

}  // namespace GESTWIN
