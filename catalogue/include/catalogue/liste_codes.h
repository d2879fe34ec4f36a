#pragma once
// Element lists ("12;13;") looked up many times: the fields once, trimmed, in a set, which
// answers as GESTDDE::Champ_Position does (spaces around a field do not count); the codes
// among them also as numbers.

#include "platform/vb/strings.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace liste_codes {

// Each field of the list, without its blanks, seen in the list itself: the fields between
// separators, then the text after the last one when it is not blank.
template <class Voir>
void Champs_Parcourir(std::string_view liste, char separateur, Voir&& voir) {
  const auto sans_blancs = [&](std::size_t debut, std::size_t fin) {
    while (debut < fin && liste[debut] == ' ') ++debut;
    while (fin > debut && liste[fin - 1] == ' ') --fin;
    return liste.substr(debut, fin - debut);
  };
  std::size_t debut = 0;
  for (std::size_t fin = liste.find(separateur); fin != std::string_view::npos; fin = liste.find(separateur, debut)) {
    voir(sans_blancs(debut, fin));
    debut = fin + 1;
  }
  if (const std::string_view dernier = sans_blancs(debut, liste.size()); !dernier.empty()) voir(dernier);
}

inline std::vector<std::string> Champs(const std::string& liste, char separateur = ';') {
  std::vector<std::string> champs;
  Champs_Parcourir(liste, separateur, [&](std::string_view champ) { champs.emplace_back(champ); });
  return champs;
}

class Ensemble {
 public:
  explicit Ensemble(const std::string& liste) {
    for (std::string& champ : Champs(liste)) champs_.insert(std::move(champ));
  }
  bool Tient(const std::string& champ) const {
    if (champ.empty() || (champ.front() != ' ' && champ.back() != ' ')) return champs_.count(champ) != 0;
    return champs_.count(platform::vb::Trim(champ)) != 0;
  }

 private:
  std::unordered_set<std::string> champs_;
};

// The plain spelling of a whole number ("12", "-3", "0": no sign but "-", no leading zero,
// at most 18 digits) read as that number; none for any other text.
inline std::optional<std::int64_t> Entier_Ecrit(std::string_view texte) {
  const bool negatif = !texte.empty() && texte.front() == '-';
  const std::string_view chiffres = texte.substr(negatif ? 1 : 0);
  if (chiffres.empty() || chiffres.size() > 18 || (chiffres.front() == '0' && (chiffres.size() > 1 || negatif))) {
    return std::nullopt;
  }
  std::int64_t valeur = 0;
  for (const char c : chiffres) {
    if (c < '0' || c > '9') return std::nullopt;
    valeur = valeur * 10 + (c - '0');
  }
  return negatif ? -valeur : valeur;
}

// The whole numbers of a list in their plain spelling: for a number of at most 18 digits,
// Tient(n) answers as an Ensemble of the same list answers for std::to_string(n), without
// the text.
class Entiers {
 public:
  explicit Entiers(const std::string& liste) {
    Champs_Parcourir(liste, ';', [&](std::string_view champ) {
      if (const std::optional<std::int64_t> entier = Entier_Ecrit(champ)) Retenir(*entier);
    });
    std::sort(autres_.begin(), autres_.end());
  }
  bool Tient(std::int64_t entier) const {
    if (Petit(entier)) return static_cast<std::size_t>(entier) < petits_.size() && petits_[static_cast<std::size_t>(entier)];
    return std::binary_search(autres_.begin(), autres_.end(), entier);
  }

 private:
  // The usual codes of a catalogue, held as one bit each: a family of thousands is read
  // without hashing.
  static bool Petit(std::int64_t entier) { return entier >= 0 && entier < (std::int64_t{1} << 20); }
  void Retenir(std::int64_t entier) {
    if (!Petit(entier)) {
      autres_.push_back(entier);
      return;
    }
    const auto place = static_cast<std::size_t>(entier);
    if (place >= petits_.size()) petits_.resize(std::max(place + 1, petits_.size() * 2), false);
    petits_[place] = true;
  }

  std::vector<bool> petits_;
  std::vector<std::int64_t> autres_;  // sorted
};

}  // namespace liste_codes
