#pragma once
// The codes of an element list ("12;13;") looked up by number when the number is short
// enough to be one of them, and by its written form otherwise.

#include "arbre_outils.h"
#include "catalogue/liste_codes.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

class Codes_Listes {
 public:
  explicit Codes_Listes(const std::string& liste) : liste_(liste), entiers_(liste) {}
  bool Tient(double code) const {
    if (std::fabs(code) < 1e18 && code == std::trunc(code)) return entiers_.Tient(static_cast<std::int64_t>(code));
    if (!textes_) textes_.emplace(liste_);
    return textes_->Tient(arbre_outils::Chiffres(code));
  }
  // A family field names the code its number is; a field in plain digits that a double holds
  // exactly is that number.
  bool Tient_Champ(std::string_view champ) const {
    if (const std::optional<std::int64_t> entier = liste_codes::Entier_Ecrit(champ); entier && std::llabs(*entier) < 1'000'000'000'000'000) {
      return entiers_.Tient(*entier);
    }
    return Tient(platform::vb::Val(std::string(champ)));
  }

 private:
  const std::string& liste_;
  liste_codes::Entiers entiers_;
  mutable std::optional<liste_codes::Ensemble> textes_;  // made for the first code that is no plain number
};
