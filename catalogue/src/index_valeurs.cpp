/*
 * Keeps two structures in step: the value of each record, and the set of records holding each
 * value. Mettre reads records through the callback and fills both; Retirer undoes this from the
 * remembered value, without calling it.
 */
#include "index_valeurs.h"

#include <algorithm>

Index_Valeurs::Index_Valeurs(Valeur_Du valeur_du, std::int32_t nombre, std::vector<Plage> lus)
    : valeur_du_(std::move(valeur_du)), lus_(std::move(lus)) {
  valeurs_.reserve(static_cast<std::size_t>(nombre) + 1);
  Mettre(1, nombre);
}

bool Index_Valeurs::Touche(const Plage& ecrite) const {
  if (lus_.empty()) return true;
  // The ends are excluded, so bytes 0 to 4 and 4 to 8 do not overlap.
  return std::any_of(lus_.begin(), lus_.end(),
                     [&](const Plage& lue) { return ecrite.debut < lue.fin && lue.debut < ecrite.fin; });
}

void Index_Valeurs::Retirer(std::int32_t premier, std::int32_t dernier) {
  // Records beyond those indexed have nothing to remove.
  dernier = std::min(dernier, static_cast<std::int32_t>(valeurs_.size()) - 1);
  for (std::int32_t n = std::max(premier, 1); n <= dernier; ++n) {
    std::optional<std::string>& valeur = valeurs_[static_cast<std::size_t>(n)];
    if (!valeur) continue;
    const auto tenue = par_valeur_.find(*valeur);
    tenue->second.erase(n);
    // No empty set may stay: Tient would report the value as held, and Premier would dereference
    // the end of the set.
    if (tenue->second.empty()) par_valeur_.erase(tenue);
    valeur.reset();
  }
}

void Index_Valeurs::Mettre(std::int32_t premier, std::int32_t dernier) {
  if (dernier < 1) return;
  if (valeurs_.size() <= static_cast<std::size_t>(dernier)) valeurs_.resize(static_cast<std::size_t>(dernier) + 1);
  for (std::int32_t n = std::max(premier, 1); n <= dernier; ++n) {
    std::optional<std::string>& valeur = valeurs_[static_cast<std::size_t>(n)];
    // A record put twice must first leave its old value's set.
    if (valeur) Retirer(n, n);
    valeur = valeur_du_(n);
    if (valeur) par_valeur_[*valeur].insert(n);
  }
}

std::int32_t Index_Valeurs::Premier(const std::string& valeur) const {
  const auto tenue = par_valeur_.find(valeur);
  return tenue == par_valeur_.end() ? 0 : *tenue->second.begin();
}

const std::set<std::int32_t>* Index_Valeurs::Detenteurs(const std::string& valeur) const {
  const auto tenue = par_valeur_.find(valeur);
  return tenue == par_valeur_.end() ? nullptr : &tenue->second;
}
