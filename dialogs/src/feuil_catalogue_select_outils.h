#pragma once
// What the catalogue chooser's sources share: its window-table entry and the fields of a pick.

#include "framework/cls_programme.h"
#include "framework/gestdde.h"
#include "framework/noeuds_arbre.h"
#include "framework/numero_texte.h"
#include "platform/vb/conversion.h"

#include <cstdint>
#include <string>

namespace catalogue_select {

constexpr std::int16_t kFenetre = 5;

inline CLS_Fenetre& Entree() { return *Programme().fenetre(kFenetre); }

inline std::string Champ(const std::string& texte, std::int16_t k) { return GESTDDE::Champ_Extrait(texte, k, ";"); }

// A number as the requests and replies write it: " 12", "-3".
inline std::string Nombre_Texte(std::int16_t valeur) { return platform::vb::Str(platform::vb::Variant(valeur)); }

inline bool Contient(const std::string& texte, char lettre) { return texte.find(lettre) != std::string::npos; }

}  // namespace catalogue_select
