/*
 * Builds the key text of a department number: digits go through Val and Str, losing the leading
 * blank and zeros ("01" gives "1"), while a number with a letter stays text in upper case ("2a"
 * gives "2A").
 */
#include "catalogue/cle_departement.h"

#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "platform/vb/variant.h"

#include <algorithm>

std::string Cle_Departement(double numero) {
  return platform::vb::Trim(platform::vb::Str(platform::vb::Variant(numero)));
}

bool Numero_Avec_Lettre(const std::string& numero) {
  return std::any_of(numero.begin(), numero.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

std::string Cle_Departement(const std::string& numero) {
  if (Numero_Avec_Lettre(numero)) return platform::vb::UCase(platform::vb::Trim(numero));
  return Cle_Departement(platform::vb::Val(numero));
}

std::string Cle_Numero(const std::string& numero, bool texte) {
  // Without `texte`, "2A" gives "2".
  return texte ? Cle_Departement(numero) : Cle_Departement(platform::vb::Val(numero));
}
