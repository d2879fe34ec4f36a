#pragma once
// Element lists ("12;13;") looked up many times: the fields once, trimmed, in a set, which
// answers as GESTDDE::Champ_Position does (spaces around a field do not count).

#include "platform/vb/strings.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace liste_codes {

inline std::vector<std::string> Champs(const std::string& liste, char separateur = ';') {
  // Each field made once, without its blanks, from the list itself.
  const auto sans_blancs = [&](std::size_t debut, std::size_t fin) {
    while (debut < fin && liste[debut] == ' ') ++debut;
    while (fin > debut && liste[fin - 1] == ' ') --fin;
    return liste.substr(debut, fin - debut);
  };
  std::vector<std::string> champs;
  std::size_t debut = 0;
  for (std::size_t fin = liste.find(separateur); fin != std::string::npos; fin = liste.find(separateur, debut)) {
    champs.push_back(sans_blancs(debut, fin));
    debut = fin + 1;
  }
  if (std::string dernier = sans_blancs(debut, liste.size()); !dernier.empty()) champs.push_back(std::move(dernier));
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

}  // namespace liste_codes
