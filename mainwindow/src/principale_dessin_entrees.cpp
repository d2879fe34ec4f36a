// Finding an entry of a window's design by its control's name and index.
#include "mainwindow/principale_dessin.h"

#include <algorithm>
#include <utility>

namespace {

// Entries are found by a linear scan that stops at the first one matching both name and index; the
// caller gets a pointer into the list itself, or null.
template <class Liste>
auto* Nomme(Liste& liste, const std::string& nom, std::int16_t index) {
  const auto trouve =
      std::find_if(liste.begin(), liste.end(), [&](const auto& e) { return e.nom == nom && e.index == index; });
  return trouve != liste.end() ? &*trouve : nullptr;
}

}  // namespace

const Dessin_Fenetre::Controle* Dessin_Fenetre::Controle_Nomme(const std::string& nom, std::int16_t index) const {
  const Controle* trouve = Nomme(controles, nom, index);
  // The supplementary list is searched only when the main one has no match, so a duplicate there
  // stays hidden.
  return trouve != nullptr ? trouve : Nomme(supplementaires, nom, index);
}

Dessin_Fenetre::Controle* Dessin_Fenetre::Controle_Nomme(const std::string& nom, std::int16_t index) {
  // Casting const away is legal because this overload runs on a non-const object.
  return const_cast<Controle*>(std::as_const(*this).Controle_Nomme(nom, index));
}

Dessin_Fenetre::Barre* Dessin_Fenetre::Barre_Nommee(const std::string& nom, std::int16_t index) {
  return Nomme(barres, nom, index);
}
