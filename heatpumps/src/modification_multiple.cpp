#include "heatpumps/modification_multiple.h"

#include "catalogue/type_propriete.h"
#include "framework/numero_texte.h"
#include "platform/vb/conversion.h"
#include "recordsheet/saisie_nombre.h"

namespace Modification_Multiple {

namespace {

using platform::vb::Variant;

// A 16-bit property takes the nearest whole number, halves to the even one; a decimal one a
// 4-byte float, within what the record sheet takes.
Resultat Stockable(std::int32_t type, double valeur) {
  if (!Saisie_Nombre_Tenu(type, valeur)) return {.valeur = std::nullopt, .hors_limites = true};
  if (type == Type_Entier) return {.valeur = Variant(*Entier_16(valeur)), .hors_limites = false};
  return {.valeur = Variant(valeur), .hors_limites = false};
}

}  // namespace

Resultat Nombre_Modifie(std::int32_t type, std::int16_t operation, double saisie, double stocke) {
  switch (operation) {
    case 0: return Stockable(type, saisie);
    case 1: return Stockable(type, stocke - (stocke * saisie) / 100);
    case 2: return Stockable(type, stocke + (stocke * saisie) / 100);
    case 3: return stocke != 0 ? Stockable(type, saisie) : Resultat{};
    case 4: return stocke == 0 ? Stockable(type, saisie) : Resultat{};
    default: return {};
  }
}

std::optional<Variant> Texte_Modifie(std::int16_t operation, const std::string& saisie, const std::string& stocke) {
  const bool concerne = operation == 0 || (operation == 1 && !stocke.empty()) || (operation == 2 && stocke.empty());
  if (!concerne) return std::nullopt;
  return Variant(saisie);
}

}  // namespace Modification_Multiple
